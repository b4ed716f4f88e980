// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program in the page: in a file of its own, as the page's policy runs no inline
// script. The window system is the whole page, as a desktop is the whole screen.
'use strict';

// F1 opens the program's information box, as on the desktop; the browser would open its own
// help as well, since the box, waiting in exec(), returns the key to the browser unhandled.
window.addEventListener('keydown', event => {
    if (event.key === 'F1')
        event.preventDefault();
}, true);

window.addEventListener('load', async () => {
    const status = document.getElementById('status');
    const screen = document.getElementById('screen');
    // Set here, as the policy also refuses the page's own inline styles.
    for (const element of [document.documentElement, document.body]) {
        element.style.margin = '0';
        element.style.padding = '0';
        element.style.height = '100%';
        element.style.overflow = 'hidden';
    }
    screen.style.width = '100%';
    screen.style.height = '100%';
    // Read out, not seen: the window shows the same answers.
    Object.assign(document.getElementById('announcements').style, {
        position: 'absolute', width: '1px', height: '1px', margin: '-1px', padding: '0',
        overflow: 'hidden', clipPath: 'inset(50%)', whiteSpace: 'nowrap', border: '0',
    });
    const say = text => {
        status.textContent = text;
        status.hidden = false;
        screen.hidden = true;
    };
    try {
        await qtLoad({
            // argv[0]: the error box's caption is the program's name, as on the desktop.
            thisProgram: '/paaszondag.wasm',
            qt: {
                entryFunction: window.paaszondag_entry,
                containerElements: [screen],
                // No fonts of the user's system: the page brings its own.
                localFonts: { familiesCollection: 'NoFontFamilies' },
                onLoaded: () => {
                    status.hidden = true;
                    screen.hidden = false;
                },
                onExit: exit => say(exit.crashed ? `Het programma is gestopt: ${exit.text}`
                                                 : 'Het programma is afgesloten.'),
            },
        });
    } catch (error) {
        say(`Het programma kon niet starten: ${error.message ?? error}`);
    }
});
