// A site served by a process of its own, as a static host serves it: in
// the benchmark's own process its answers would wait on the work of
// driving the browser.
//
//   node site_server.mjs SITE   (run by serveSiteApart; sends its url)

import { fork } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { serveSite } from '../../tests/web/static_server.mjs';

// { url, close } of the site in `dir`, served by a child process.
export async function serveSiteApart(dir) {
  const child = fork(fileURLToPath(import.meta.url), [dir]);
  const url = await new Promise((resolve, reject) => {
    child.once('message', resolve);
    child.once('exit', (code) => reject(new Error(`the site server for ${dir} ended with ${code}`)));
  });
  return {
    url,
    close: () => new Promise((resolve) => {
      child.once('exit', resolve);
      child.kill();
    }),
  };
}

if (process.send && process.argv[1] === fileURLToPath(import.meta.url)) {
  const server = await serveSite(process.argv[2]);
  process.send(server.url);
}
