// The page kept for use with no server by its service worker (service_worker.js, written when the site
// is built). Where the browser has none, or the page is not served from an origin of its own, the page
// simply asks its server each time.

let ready = null;

// Registered once the handheld has started, so the worker's first fetches never hold up the page's.
export function keepOffline() {
  ready ??= navigator.serviceWorker?.register('service_worker.js', { updateViaCache: 'none' })
    .then(() => navigator.serviceWorker.ready).catch(() => null) ?? Promise.resolve(null);
}

// Has the worker keep a group of files the page uses: "skin", the default skin's, or "samples".
export function keepAlso(group) {
  keepOffline();
  ready.then((registration) => registration?.active?.postMessage({ keep: group }));
}

// Has the worker keep the default skin's files of a higher density the page took, by their addresses:
// fetched before the worker had the page, they did not go through it.
export function keepFiles(urls) {
  keepOffline();
  ready.then((registration) => registration?.active?.postMessage({ keep: 'dense', files: urls }));
}
