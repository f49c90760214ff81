// The site's service worker: it keeps one build's files for play without a
// network. The build writes `build` above this text: the build's version,
// derived from its files' contents, and each file with its size and
// SHA-256. The browser installs a changed worker, that is a new build, by
// itself when it next checks this script.
//
// - A build's files are kept in one cache of its own, and only files whose
//   bytes match the list, so a broken or stale download is never kept; a
//   build that cannot be fetched whole is not installed.
// - A new build waits, as service workers do, until no page of the old one
//   is open; a page that is the only one asks it to take over before it
//   loads the game (offline.js). A page is thus served one build whole.

/* global build */

// Several copies of the site may live on one origin, in folders of their
// own: each keeps its own caches.
const scope = self.registration.scope;
const cachePrefix = `pompel ${scope} `;
const cacheName = cachePrefix + build.version;
const fileByUrl = new Map(build.files.map((file) => [new URL(file.path, scope).href, file]));
// The folder's own address is the page.
fileByUrl.set(scope, fileByUrl.get(new URL('index.html', scope).href));

const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');

async function matches(bytes, file) {
  return bytes.byteLength === file.size && hex(await crypto.subtle.digest('SHA-256', bytes)) === file.sha256;
}

function kept(bytes, headers) {
  return new Response(bytes, { headers: { 'Content-Type': headers.get('Content-Type') || 'application/octet-stream' } });
}

// A file as this build has it: from an earlier build's cache when it is
// unchanged there, otherwise from the server, revalidated and then, should
// that copy not match, fetched anew past every cache.
async function fetchChecked(file) {
  const url = new URL(file.path, scope).href;
  for (const name of await caches.keys()) {
    if (!name.startsWith(cachePrefix) || name === cacheName) continue;
    const earlier = await (await caches.open(name)).match(url);
    if (!earlier) continue;
    const bytes = await earlier.arrayBuffer();
    if (await matches(bytes, file)) return kept(bytes, earlier.headers);
  }
  for (const cache of ['no-cache', 'reload']) {
    const response = await fetch(url, { cache });
    if (!response.ok) continue;
    const bytes = await response.arrayBuffer();
    if (await matches(bytes, file)) return kept(bytes, response.headers);
  }
  throw new Error(`${file.path} does not match this build's list`);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    // Every file checked before any is kept: all of the build or none.
    const responses = await Promise.all(build.files.map(fetchChecked));
    const cache = await caches.open(cacheName);
    await Promise.all(build.files.map((file, i) => cache.put(new URL(file.path, scope).href, responses[i])));
  })().catch(async (error) => {
    await caches.delete(cacheName);
    throw error;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
    }
  })());
});

// A page of the site, the only one open, asks a waiting build to take over.
self.addEventListener('message', (event) => {
  if (event.data !== 'take-over' || !event.ports[0]) return;
  event.waitUntil((async () => {
    const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
    const alone = pages.length <= 1;
    event.ports[0].postMessage(alone);
    if (alone) await self.skipWaiting();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  const file = fileByUrl.get(url.href);
  if (!file) return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    return (await cache.match(new URL(file.path, scope).href)) || fetch(request);
  })());
});
