// The first load of the game's files, begun as soon as this module runs.
// index.html runs it by itself, ahead of the page's other scripts, so that
// the module compiles while they are still coming; main.js takes its
// result, or its failure, when the page is set up.

import { loadGameFiles } from './loading.js';

export const firstLoad = loadGameFiles(false);
// Its failure is the page's to show, once the page has the words for it.
firstLoad.catch(() => {});
