// The page: the game's picture, the player's input, the beep, the shop
// that opens again after it has closed, and a word when it cannot load.

// First, so that the game's files are on their way before anything else.
import { firstLoad } from './first_load.js';
import { addFullScreenButton } from './full_screen.js';
import { Alarm } from './alarm.js';
import { GameRun } from './game.js';
import { Gamepads } from './gamepads.js';
import { Input } from './input.js';
import { Layout } from './layout.js';
import { LoadFailure, LoadNotice, loadGameFiles, startFailure } from './loading.js';
import { keepForOffline, onNewBuild, takeWaitingBuild } from './offline.js';
import { Speaker } from './speaker.js';
import { applyWords, gameName, newsText, pageLanguage } from './words.js';

async function main() {
  // Opened as a file, the page cannot fetch the game; index.html says so.
  if (location.protocol === 'file:') return;
  if (await takeWaitingBuild(window)) return;
  const canvas = document.getElementById('screen');
  const closed = document.getElementById('closed');
  const keys = document.getElementById('keys');
  const gameState = document.getElementById('game-state');
  const language = pageLanguage(navigator.languages || [navigator.language]);

  let touch = window.matchMedia('(pointer: coarse)').matches;
  applyWords(document, language, touch);

  const layout = new Layout(window, document.getElementById('stage'), keys, touch);
  const speaker = new Speaker(window);
  const alarm = new Alarm(window);
  const input = new Input(window, layout, speaker);
  input.addTouchKeys(keys.querySelectorAll('.key'));
  const gamepads = new Gamepads(window, input);
  // A long press on the picture or a key is play, not a call for the
  // browser's menu.
  for (const element of [canvas, keys]) element.addEventListener('contextmenu', (e) => e.preventDefault());

  // The module and the atlas, once loaded and started once.
  let files = null;
  // A new build that takes over before they are loaded would serve them:
  // the page loads again instead, all of the new build.
  onNewBuild(window, () => {
    if (!files) window.location.reload();
  });
  let open = false;
  // The touch keys show while a game runs on a touch screen; their room
  // stays when they hide, so that the picture does not move.
  const showKeys = () => {
    keys.hidden = !(touch && open);
  };
  input.onFirstTouch = () => {
    if (touch) return;
    touch = true;
    applyWords(document, language, touch);
    layout.withKeys = true;
    layout.fit();
    showKeys();
  };
  const onNews = (kind, figures) => {
    gameState.textContent = newsText(language, kind, figures);
  };
  const startRun = (loaded) => {
    open = true;
    closed.hidden = true;
    showKeys();
    return new GameRun({
      ...loaded, canvas, input, gamepads, speaker, alarm, onClosed: closeShop, onEnd: openShop, onNews,
    }).start();
  };
  // The game has ended, on the closed shop: the next run starts afresh.
  const openShop = () => {
    startRun(files).catch((error) => console.error(error));
  };
  // The game has said goodbye. A page cannot close its own tab, so the
  // game has it show the shop closed, until the player opens it again.
  const closeShop = () => {
    open = false;
    showKeys();
    const screen = canvas.getContext('2d');
    screen.fillStyle = '#000';
    screen.fillRect(0, 0, canvas.width, canvas.height);
    gameState.textContent = '';
    closed.hidden = false;
  };

  // Loads and starts the first run; says why when either fails, and then
  // a tap or Space tries again.
  const notice = new LoadNotice(window);
  const load = async (again) => {
    notice.loading();
    try {
      const loaded = await (again ? loadGameFiles(true) : firstLoad);
      await startRun(loaded).catch((error) => {
        throw startFailure(error);
      });
      files = loaded;
      notice.loaded();
      keepForOffline(window);
    } catch (error) {
      open = false;
      showKeys();
      input.end();
      if (!(error instanceof LoadFailure)) console.error(error);
      notice.failed(error instanceof LoadFailure ? error : new LoadFailure('moduleDamaged'));
      applyWords(document, language, touch);
    }
  };
  const retry = () => {
    if (notice.retryable()) load(true);
  };

  // With no game to ask, Space and a click try the load again.
  input.onIdleRelease = (name) => {
    if (name === 'space' && !files) retry();
  };
  // A pad's Start opens the shop again just as Space does.
  gamepads.onIdleStart = () => input.onIdleRelease('space');
  window.addEventListener('click', () => {
    if (!files) retry();
  });

  await load(false);
  // What the first picture does not need waits until it is on the screen:
  // the first text laid out costs the page its fonts (the heading's
  // Japanese most of all, and the full-screen button's), and the first
  // gamepad listener starts the browser's gamepad service.
  await afterNextFrame(window);
  document.getElementById('game-name').textContent = gameName;
  addFullScreenButton(document, document.getElementById('full-screen'), layout);
  gamepads.listen();
}

// Resolves once the browser has drawn the next frame.
const afterNextFrame = (window) => new Promise((resolve) => {
  window.requestAnimationFrame(() => window.setTimeout(resolve, 0));
});

main().catch((error) => console.error(error));
