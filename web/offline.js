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
// the game, and loads again once the new build is the one serving it: a
// load before that is still served by the old build's worker, and the
// browser may switch the page over to the new one half way through it.
// Resolves true when the page is about to load again; false when it goes
// on with the build it has.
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
  const hurrying = hurryTakeOver(window);
  const tookOver = await Promise.race([changed, moment(takeOverMs)]);
  hurrying.stop();
  if (!tookOver) return false;
  window.location.reload();
  return true;
}

// How long a page waits for the new build to take over before it goes on
// with the build it has.
const takeOverMs = 5000;

// The old build's worker is ended as soon as it is idle, and then the new
// one takes over. A request that comes just then (the browser fetching the
// page's icon, say) starts the old worker again, and Chromium then leaves
// it running until it idles out by itself, half a minute later, or never
// while developer tools are open. A navigation in the site has it end the
// old worker again, so until the new build has taken over, a new hidden
// frame loads the page's small icon every half second. The browser may
// drop such a navigation, so each frame is given up for the next.
function hurryTakeOver(window) {
  const { document } = window;
  let frame = null;
  const timer = window.setInterval(() => {
    if (frame) frame.remove();
    frame = document.createElement('iframe');
    frame.hidden = true;
    frame.src = hurryUrl;
    document.body.append(frame);
  }, 500);
  return {
    stop: () => {
      window.clearInterval(timer);
      if (frame) frame.remove();
    },
  };
}
// The worker serves it as the icon; the query tells these loads apart.
const hurryUrl = 'pompel-32.png?take-over';

// A build that takes over after the page went on with the one it had: the
// page's later requests are served by the new build.
export function onNewBuild(window, callback) {
  const container = workers(window);
  if (container) container.addEventListener('controllerchange', callback);
}
