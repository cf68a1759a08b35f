// The page's service worker: it keeps one build of the page (its files are listed below by the
// build, which also gives the build its name) so that the game opens with the network gone, and
// on a repeat visit without downloading it again.
//
// The page itself is asked of the network first: a new build is what a player gets at the next
// visit, and its files carry the build's name in their addresses (?v=), so a new page never runs
// an old script nor an old page a new one. Offline, or on a network that does not answer in
// time, the kept page is shown. Every other file of the build comes from the kept copy.
//
// Nothing else is answered here: the game's connectivity probe, above all, must reach the
// network or fail, so that offline the game says it has no connection.
'use strict';

const build = '@BUILD@';
const files = @FILES@;
const cacheName = 'blocktoe-' + build;
// How long the page is waited for before the kept one is shown: a phone on a network that
// accepts the request but never answers would otherwise stay on a blank screen.
const pageWaitMs = 4000;

const scope = new URL(self.registration.scope);
const kept = new Set(files.map((f) => new URL(f, scope).href));
const pageAddress = new URL('./', scope).href;

self.addEventListener('install', (event) => {
  // The browser's HTTP cache usually has every file already, from the visit that installs this
  // worker: the requests below are answered by a revalidation, not a second download.
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    try {
      await cache.addAll(files);
    } catch (e) {
      // Nothing half kept: the next visit tries again from the start.
      await caches.delete(cacheName);
      throw e;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('blocktoe-') && name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page as the network gives it, or null when it cannot in time.
async function fromNetwork(request) {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), pageWaitMs);
  try {
    const response = await fetch(request, {signal: controller.signal});
    return response.ok ? response : null;
  } catch {
    return null;
  } finally {
    clearTimeout(timer);
  }
}

async function page(request) {
  const fresh = await fromNetwork(request);
  if (fresh) return fresh;
  const cache = await caches.open(cacheName);
  const copy = await cache.match(pageAddress);
  return copy || Response.error();
}

async function keptFile(request) {
  const cache = await caches.open(cacheName);
  return (await cache.match(request)) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (request.mode === 'navigate' && url.origin === scope.origin &&
      (url.pathname === scope.pathname || url.pathname === scope.pathname + 'index.html')) {
    event.respondWith(page(request));
    return;
  }
  if (kept.has(url.href)) event.respondWith(keptFile(request));
});
