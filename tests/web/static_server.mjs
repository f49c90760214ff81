// A static file server for the site, as any static host would serve it,
// on a free port of 127.0.0.1. It keeps the paths it could not find. Tests
// can break a file as a bad host or line would (missing, cut short, or the
// connection dropped), point it at another copy of the site, served as
// python's http.server serves one if they like, and take it off the
// network and back.

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.ico': 'image/vnd.microsoft.icon',
  '.webmanifest': 'application/manifest+json',
};

export async function serveSite(siteDir) {
  let root = path.resolve(siteDir);
  // Whether each file is sent with its Last-Modified time, and a request
  // that has a copy at least as new answered 304, as python's http.server
  // does; never with a Cache-Control, so that browsers guess how long a
  // copy stays fresh.
  let lastModified = false;
  const missing = [];
  // url path -> how it is broken: 'missing', 'truncated', 'dropped' or 'slow'.
  const broken = new Map();
  const answer = (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const how = broken.get(url.pathname);
    if (how === 'dropped') {
      request.socket.destroy();
      return;
    }
    if (how === 'missing') {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    let file = path.join(root, decodeURIComponent(url.pathname));
    if (!file.startsWith(root + path.sep)) file = '';
    if (file && fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    if (!file || !fs.existsSync(file)) {
      missing.push(url.pathname);
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
      return;
    }
    const modified = new Date(Math.floor(fs.statSync(file).mtimeMs / 1000) * 1000);
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (lastModified && !how && since >= modified.getTime()) {
      response.writeHead(304, { 'Last-Modified': modified.toUTCString() });
      response.end();
      return;
    }
    let body = fs.readFileSync(file);
    // Half of the file, as a whole response of that length.
    if (how === 'truncated') body = body.subarray(0, Math.floor(body.length / 2));
    const send = () => {
      const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' };
      if (lastModified) headers['Last-Modified'] = modified.toUTCString();
      response.writeHead(200, headers);
      response.end(body);
    };
    if (how === 'slow') setTimeout(send, 1500);
    else send();
  };
  const server = http.createServer(answer);
  const listen = (port) => new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  await listen(0);
  const port = server.address().port;
  const stop = () => new Promise((resolve) => {
    if (!server.listening) {
      resolve();
      return;
    }
    server.close(resolve);
    server.closeAllConnections();
  });
  return {
    port,
    url: `http://127.0.0.1:${port}/`,
    missing,
    // Serves `pathname` broken in the given way until mend.
    break: (pathname, how) => broken.set(pathname, how),
    mend: (pathname) => broken.delete(pathname),
    // Serves another copy of the site from now on; with `lastModified`, as
    // python's http.server does.
    serveFrom: (dir, options = {}) => {
      root = path.resolve(dir);
      lastModified = Boolean(options.lastModified);
    },
    // The network gone: no more answers, open connections cut.
    offline: stop,
    online: () => listen(port),
    close: stop,
  };
}
