// The first load of the game's files, begun as soon as this module runs:
// main.js imports it first, so that the module compiles while the page is
// set up, and takes its result, or its failure, once it is.

import { loadGameFiles } from './loading.js';

export const firstLoad = loadGameFiles(false);
// Its failure is the page's to show, once the page has the words for it.
firstLoad.catch(() => {});
