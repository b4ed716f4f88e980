// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page: in a file of its own, as the page's policy runs no inline
// script. The window system is the whole page, as a desktop is the whole screen. Written in
// the JavaScript of old browsers too, so that one that cannot run the program still says
// so, in Dutch; what went wrong in detail goes to the console only.
(function () {
    'use strict';

    var script = document.currentScript || document.querySelector('script[data-program]');
    var program = script.getAttribute('data-program');
    var programSize = Number(script.getAttribute('data-program-size'));
    var status = document.getElementById('status');
    var statusText = document.getElementById('status-text');
    // The figure is seen, not read out: the status is a live region, and a screen reader
    // would say each percent anew. The progress bar tells it at the screen reader's pace.
    var percentText = document.getElementById('percent');
    var progress = document.getElementById('progress');
    var again = document.getElementById('again');
    var screen = document.getElementById('screen');
    var about = document.getElementById('about');
    // A download that gives no byte for this long is taken as cut.
    var stalledMs = 60000;

    var MESSAGES = {
        download: 'Het programma kon niet helemaal worden geladen: de verbinding viel weg. ' +
                  'Controleer de internetverbinding en probeer het opnieuw.',
        noWebAssembly: 'Deze browser kan het programma niet uitvoeren: WebAssembly ontbreekt of ' +
                       'staat uit. Zet WebAssembly aan, of open deze pagina in een recente versie ' +
                       'van Firefox, Chrome, Edge of Safari.',
        oldBrowser: 'Deze browser is te oud voor het programma. Werk de browser bij, of open deze ' +
                    'pagina in een recente versie van Firefox, Chrome, Edge of Safari.',
        crashed: 'Het programma is onverwacht gestopt. Start het opnieuw; lukt dat niet, laad de ' +
                 'pagina dan later nog eens.',
        closed: 'Het programma is afgesloten.',
    };

    function css(element, properties) {
        for (var name in properties)
            element.style[name] = properties[name];
    }

    // Set here, as the policy also refuses the page's own inline styles. The page's text
    // in the face the window's is drawn in.
    var font = "'Liberation Sans', Arimo, Arial, Helvetica, sans-serif";
    css(document.documentElement, { margin: '0', padding: '0', height: '100%' });
    css(document.body, { margin: '0', padding: '0', height: '100%', display: 'flex',
                         flexDirection: 'column', overflow: 'auto', fontFamily: font });
    // Qt's screen: what the page leaves above the line of links, and no more than the program
    // asks for (window/application_wasm.cpp) where the window needs more room.
    css(screen, { flex: '1 1 0', minHeight: '0', width: '100%', overflow: 'hidden', position: 'relative' });
    css(status, { flex: '1 0 auto', padding: '24px', fontSize: '16px', maxWidth: '36em' });
    css(progress, { width: '100%', maxWidth: '24em', height: '1em' });
    css(again, { fontFamily: font, fontSize: '16px', padding: '6px 16px' });
    css(about, { flex: 'none', margin: '0', padding: '4px 8px', fontSize: '12px', textAlign: 'center' });
    // Read out, not seen: the window shows the same answers. Its lines stay lines.
    css(document.getElementById('announcements'), {
        position: 'absolute', width: '1px', height: '1px', margin: '-1px', padding: '0',
        overflow: 'hidden', clipPath: 'inset(50%)', whiteSpace: 'pre', border: '0',
    });

    function show(text, button) {
        statusText.firstChild.nodeValue = text;
        percentText.textContent = '';
        progress.hidden = !!button;
        again.hidden = !button;
        if (button)
            again.textContent = button;
        status.hidden = false;
    }

    // The first failure is the one the user is told of; what follows from it is not.
    var ended = false;
    function end(message, cause) {
        if (ended)
            return;
        ended = true;
        if (cause && window.console)
            console.error('Paaszondag:', cause);
        screen.hidden = true;
        about.hidden = false;
        show(MESSAGES[message], message === 'closed' || message === 'crashed'
                                ? 'Opnieuw starten' : 'Opnieuw proberen');
    }
    // Again: the page anew, which its service worker answers where the network is gone.
    again.addEventListener('click', function () {
        location.reload();
    });

    function loading(received) {
        var percent = Math.min(99, Math.floor(100 * received / programSize));
        progress.value = percent;
        percentText.textContent = ' ' + percent + '\u00a0%';
    }

    // The keys the program uses are its own, not the browser's too: F1 (the browser's help),
    // Alt+B and Alt+A (a menu bar's Bookmarks and others, in Firefox), Enter, Space and Escape.
    // A box waiting in exec() returns each key to the browser unhandled, so the program's
    // answering the key is not enough. Only where Qt takes the keys: its canvas, its text input,
    // and its elements for a screen reader, which have the page's focus as its controls have
    // Qt's; the page's links and buttons keep them. Space in the text input is typing, which Qt
    // reads from the input.
    function programs(event) {
        var element = event.composedPath ? event.composedPath()[0] : event.target;
        var qt = element && (screen.contains(event.target)
                             && (element.tagName === 'CANVAS' || element.closest('.qt-window-a11y-container'))
                             || element.tagName === 'INPUT' && element.parentNode === screen);
        if (!qt)
            return false;
        if (event.altKey && !event.ctrlKey && !event.metaKey)
            return event.code === 'KeyB' || event.code === 'KeyA' || /^[ab]$/i.test(event.key);
        if (event.altKey || event.ctrlKey || event.metaKey)
            return false;
        return event.key === 'Enter' || event.key === 'Escape'
               || event.key === ' ' && element.tagName !== 'INPUT';
    }
    window.addEventListener('keydown', function (event) {
        if (event.key === 'F1' || programs(event))
            event.preventDefault();
    }, true);

    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        end('noWebAssembly', 'no WebAssembly in this browser');
        return;
    }
    if (typeof Promise !== 'function' || typeof fetch !== 'function' || typeof ReadableStream !== 'function'
        || typeof Response !== 'function' || typeof WebAssembly.compileStreaming !== 'function'
        || typeof AbortController !== 'function') {
        end('oldBrowser', 'missing: Promise, fetch, ReadableStream, Response, AbortController or '
                          + 'WebAssembly.compileStreaming');
        return;
    }
    show('Het programma wordt geladen…');

    // The program's code, compiled as it arrives, each piece counted for the progress bar.
    function fetchProgram() {
        var abort = new AbortController();
        var timer = setTimeout(function () { abort.abort(); }, stalledMs);
        return fetch(program, { signal: abort.signal }).then(function (response) {
            if (!response.ok)
                throw new Error('HTTP ' + response.status + ' for ' + program);
            var reader = response.body.getReader();
            var received = 0;
            var counted = new ReadableStream({
                pull: function (controller) {
                    return reader.read().then(function (chunk) {
                        clearTimeout(timer);
                        if (chunk.done) {
                            controller.close();
                            return;
                        }
                        timer = setTimeout(function () { abort.abort(); }, stalledMs);
                        received += chunk.value.byteLength;
                        loading(received);
                        controller.enqueue(chunk.value);
                    });
                },
                cancel: function () { abort.abort(); },
            });
            return WebAssembly.compileStreaming(
                new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }));
        });
    }

    // A script that arrives but does not run is one this browser cannot read.
    function loadScript(name) {
        return new Promise(function (resolve, reject) {
            var element = document.createElement('script');
            element.src = script.getAttribute(name);
            element.onload = resolve;
            element.onerror = function () { reject(new Error('could not load ' + element.src)); };
            document.head.appendChild(element);
        });
    }

    var compiled = fetchProgram();
    // Told here first, before the loader that waits for it hears of it.
    compiled.catch(function (error) { end('download', error); });
    Promise.all([loadScript('data-loader'), loadScript('data-runtime')]).then(function () {
        if (typeof window.qtLoad !== 'function' || typeof window.paaszondag_entry !== 'function') {
            end('oldBrowser', 'the loader or the runtime did not run');
            return undefined;
        }
        return window.qtLoad({
            // argv[0]: the error box's caption is the program's name, as on the desktop.
            thisProgram: '/paaszondag.wasm',
            qt: {
                module: compiled,
                entryFunction: window.paaszondag_entry,
                containerElements: [screen],
                // No fonts of the user's system: the page brings its own.
                localFonts: { familiesCollection: 'NoFontFamilies' },
                onLoaded: function () {
                    status.hidden = true;
                    screen.hidden = false;
                    about.hidden = false;
                    // Kept for the next visit, with or without network.
                    if ('serviceWorker' in navigator) {
                        navigator.serviceWorker.register('sw.js').catch(function (error) {
                            console.warn('Paaszondag: no service worker:', error);
                        });
                    }
                },
                onExit: function (exit) {
                    if (exit.crashed)
                        end('crashed', exit.text);
                    else
                        end('closed');
                },
            },
        });
    }).catch(function (error) {
        end('download', error);
    });
}());
