// Play without a network: a service worker (service_worker.js) keeps this
// build's files, all of them checked, and serves the page from them. Service
// workers need a secure context (https, or http on this machine); elsewhere
// the page plays online only and says nothing about it.

const workerScript = 'service_worker.js';

function workers(window) {
  return (window.isSecureContext && window.navigator.serviceWorker) || null;
}

// Registers the worker once the game has loaded, so that its download of
// the site never slows the first one.
export function keepForOffline(window) {
  const container = workers(window);
  if (!container) return;
  container.register(workerScript).catch(() => {
    // The page plays on without it.
  });
}

// A newer build that the worker has fetched whole waits until no page of
// the old one is open, so that old scripts never meet a new module. A page
// that is the only one open lets it take over before it has loaded any of
// the game, and loads again from the new build. Resolves true when the
// page is about to load again.
export async function takeWaitingBuild(window) {
  const container = workers(window);
  if (!container || !container.controller) return false;
  const registration = await container.getRegistration().catch(() => undefined);
  const waiting = registration && registration.waiting;
  if (!waiting) return false;
  const changed = new Promise((resolve) => {
    container.addEventListener('controllerchange', () => resolve(true), { once: true });
  });
  // Either answer comes in a moment; a worker that gave none is ignored.
  const moment = (ms) => new Promise((resolve) => window.setTimeout(() => resolve(false), ms));
  const answer = new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data === true);
    waiting.postMessage('take-over', [channel.port2]);
  });
  if (!(await Promise.race([answer, moment(1000)]))) return false;
  await Promise.race([changed, moment(2000)]);
  window.location.reload();
  return true;
}
