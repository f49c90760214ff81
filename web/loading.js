// Fetching what the game needs, and telling the player on the page why it
// could not load: a file missing, unreachable or damaged, or no WebAssembly
// in this browser. Each reason is a word of words.js.

import { UnreadableAtlas } from './game.js';

export class LoadFailure extends Error {
  // word: the words.js line that says why; status: the HTTP status, if any.
  constructor(word, status = '') {
    super(status ? `${word} (${status})` : word);
    this.word = word;
    this.status = String(status);
  }
}

// The bytes of one of the site's files; `name` is the word's prefix for it.
async function fetchBytes(url, name, again) {
  let response;
  try {
    // A retry asks the server, not the browser's cache, which may still
    // hold the broken copy.
    response = await fetch(url, again ? { cache: 'no-cache' } : {});
  } catch {
    throw new LoadFailure(`${name}Unreachable`);
  }
  if (!response.ok) throw new LoadFailure(`${name}Missing`, response.status);
  try {
    return await response.arrayBuffer();
  } catch {
    throw new LoadFailure(`${name}Unreachable`);
  }
}

async function compileModule(bytes) {
  try {
    return await WebAssembly.compile(bytes);
  } catch (error) {
    throw error instanceof WebAssembly.CompileError ? new LoadFailure('moduleDamaged') : error;
  }
}

// The site's build names the page's files with its version in a query, in
// index.html and in this script's own address: the module and the atlas
// are asked for by those names, which no cache holds for another build.
const buildVersion = new URL(import.meta.url).search;

// The compiled module and the glyph atlas's bytes. `again` when retrying.
export async function loadGameFiles(again) {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function') throw new LoadFailure('noWasm');
  const [module, atlas] = await Promise.all([
    fetchBytes(`pompel.wasm${buildVersion}`, 'module', again).then(compileModule),
    fetchBytes(`glyphs.atlas${buildVersion}`, 'atlas', again),
  ]);
  return { module, atlas };
}

// What a first run's failure to start says about the files: the module
// could not read the atlas, or the module is not this page's (its imports
// do not match) or breaks at once.
export function startFailure(error) {
  if (error instanceof UnreadableAtlas) return new LoadFailure('atlasDamaged');
  if (error instanceof WebAssembly.LinkError || error instanceof WebAssembly.RuntimeError) {
    return new LoadFailure('moduleDamaged');
  }
  return error;
}

// How long a load goes before the page says it is loading, as index.html
// times the first one.
const aWhileMs = 300;

// The notice over the picture: the loading sign, once a load has taken a
// while, or why the game could not load and how to try again.
export class LoadNotice {
  constructor(window) {
    const { document } = window;
    this.window = window;
    this.aWhile = 0;  // a retry's timer
    this.root = document.documentElement;
    this.box = document.getElementById('failure');
    this.reason = document.getElementById('failure-reason');
    this.retry = document.getElementById('failure-retry');
    // The failure shown, or null.
    this.failure = null;
  }

  // The first load is already under way when the page's modules run, and
  // index.html has set its moment; a retry begins a moment of its own.
  loading() {
    this.failure = null;
    this.box.hidden = true;
    if (this.root.classList.contains('loading')) return;
    this.root.classList.remove('a-while');
    this.root.classList.add('loading');
    this.window.clearTimeout(this.aWhile);
    this.aWhile = this.window.setTimeout(() => this.root.classList.add('a-while'), aWhileMs);
  }

  loaded() {
    this.failure = null;
    this.box.hidden = true;
    this.root.classList.remove('loading');
  }

  // Shows why; the words themselves come from applyWords.
  failed(failure) {
    this.failure = failure;
    this.root.classList.remove('loading');
    this.reason.dataset.word = failure.word;
    this.reason.dataset.status = failure.status;
    this.retry.hidden = !this.retryable();
    this.box.hidden = false;
  }

  // A browser without WebAssembly will not have it on a second try.
  retryable() {
    return this.failure !== null && this.failure.word !== 'noWasm';
  }
}
