// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's service worker: it keeps one release, the page and every file it names, so
// that the next visit starts the program with or without network. The page itself comes
// from the network first, so that a new release is seen on the next visit; its files are
// named after their contents, so that a page never gets another release's. A new release
// is kept whole (or not at all) before the old one goes.
'use strict';

const RELEASE = 'paaszondag-{{release}}';
const FILES = {{files}};

// The page of this release, by the digest its name holds (a host may already have a newer
// one, whose files this worker does not keep).
async function keepRelease() {
    const cache = await caches.open(RELEASE);
    const page = await fetch(new Request('./', { cache: 'no-cache' }));
    if (!page.ok)
        throw new Error(`the page answered ${page.status}`);
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await page.clone().arrayBuffer()));
    const hex = [...digest].map(byte => byte.toString(16).padStart(2, '0')).join('');
    if (!RELEASE.endsWith(`-${hex.slice(0, 10)}`))
        throw new Error('the host has another release of the page');
    await cache.addAll(FILES);
    await cache.put('./', page);
}

self.addEventListener('install', event => {
    event.waitUntil(keepRelease().then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
    event.waitUntil((async () => {
        for (const name of await caches.keys()) {
            if (name.startsWith('paaszondag-') && name !== RELEASE)
                await caches.delete(name);
        }
        await self.clients.claim();
    })());
});

function isThePage(url) {
    const scope = self.registration.scope;
    return url.origin === new URL(scope).origin
        && (url.href.split(/[?#]/)[0] === scope || url.href.split(/[?#]/)[0] === `${scope}index.html`);
}

self.addEventListener('fetch', event => {
    const request = event.request;
    if (request.method !== 'GET')
        return;
    const url = new URL(request.url);
    if (request.mode === 'navigate') {
        if (isThePage(url)) {
            event.respondWith(fetch(request).catch(async () =>
                (await caches.open(RELEASE)).match('./', { ignoreVary: true }) ?? Response.error()));
        }
        return;
    }
    event.respondWith((async () =>
        await (await caches.open(RELEASE)).match(request, { ignoreSearch: true, ignoreVary: true })
        ?? fetch(request))());
});
