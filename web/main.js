// The page: the game's picture, the player's input, the beep, and the shop
// that opens again after it has closed.

import { GameRun } from './game.js';
import { Input } from './input.js';
import { Layout } from './layout.js';
import { Speaker } from './speaker.js';
import { applyWords, pageLanguage } from './words.js';

async function fetchBytes(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response.arrayBuffer();
}

async function main() {
  const canvas = document.getElementById('screen');
  const closed = document.getElementById('closed');
  const keys = document.getElementById('keys');
  const language = pageLanguage(navigator.languages || [navigator.language]);

  let touch = window.matchMedia('(pointer: coarse)').matches;
  keys.hidden = !touch;
  applyWords(document, language, touch);

  const layout = new Layout(window, canvas, keys);
  const speaker = new Speaker(window);
  const input = new Input(window, layout, speaker);
  input.addTouchKeys(keys.querySelectorAll('.key'));
  input.onFirstTouch = () => {
    if (touch) return;
    touch = true;
    keys.hidden = false;
    applyWords(document, language, touch);
    layout.fit();
  };

  const [module, atlas] = await Promise.all([
    fetchBytes('pompel.wasm').then((bytes) => WebAssembly.compile(bytes)),
    fetchBytes('glyphs.atlas'),
  ]);

  let open = false;
  const openShop = () => {
    if (open) return;
    open = true;
    closed.hidden = true;
    const run = new GameRun({ module, atlas, canvas, input, speaker, onEnd: closeShop });
    run.start().catch((error) => console.error(error));
  };
  // The game has said goodbye and ended. A page cannot close its own tab,
  // so it shows the shop closed, and opening it again starts a new run.
  const closeShop = () => {
    open = false;
    const screen = canvas.getContext('2d');
    screen.fillStyle = '#000';
    screen.fillRect(0, 0, canvas.width, canvas.height);
    closed.hidden = false;
  };
  input.onIdleRelease = (name) => {
    if (name === 'space') openShop();
  };
  window.addEventListener('click', () => {
    if (!closed.hidden) openShop();
  });

  openShop();
}

main().catch((error) => console.error(error));
