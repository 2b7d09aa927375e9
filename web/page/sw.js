// Keeps the page working offline: the page and the reading module are
// stored when the worker is installed, the atlas when it is first used.
// Every address is relative to the worker, so the page works under any path.
const kCache = 'rizuzidi-@VERSION@';
const kShell = ['./', 'index.html', 'style.css', 'app.js', 'rizu_web_reading.js', 'rizu_web_reading.wasm',
                'manifest.webmanifest', 'icon.svg'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kShell)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('rizuzidi-') && k !== kCache).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then(async (cache) => {
    const stored = await cache.match(request, {ignoreSearch: true});
    if (stored) return stored;
    const response = await fetch(request);
    if (response.ok) cache.put(request, response.clone());
    return response;
  }));
});
