// Reading the game's picture from the page's canvas, and its landmarks: the
// same places the desktop's end-to-end tests look at (game_screen.h there).

import { decodePng } from './png.mjs';

export const colour = {
  black: 0x000000,
  white: 0xffffff,
  airBlue: 0x0000ff,
  gaugeGreen: 0x00ff00,
  lightRed: 0xff0000,
  bannerYellow: 0xffff00,
};

// The handle moves between these rows.
export const handleTop = 172;
export const handleBottom = 383;
// One column through the air cylinder and the gauge, clear of their frames.
const columnX = 244;
// The bar of p % starts at row 148 - p.
export const gaugeFloor = 148;
// Regions, both corners included.
export const region = {
  countDigits: { left: 18, top: 296, right: 65, bottom: 311 },  // the count of bicycles served
  banner: { left: 29, top: 163, right: 240, bottom: 215 },  // "終業時間", its yellow copy
  time: { left: 18, top: 260, right: 113, bottom: 275 },  // the seconds left
  gripArrow: { left: 238, top: 153, right: 252, bottom: 166 },  // shown while X grips
};

// An image from a data: URL of a PNG, as canvas.toDataURL gives it.
export function imageFromDataUrl(url) {
  return decodePng(Buffer.from(url.slice(url.indexOf(',') + 1), 'base64'));
}

// The canvas's backing store as the page holds it, read through toDataURL.
export async function readScreen(page) {
  return imageFromDataUrl(await page.evaluate(() => document.getElementById('screen').toDataURL('image/png')));
}

export function colourAt(image, x, y) {
  return image.pixels[y * image.width + x];
}

export function anyPixel(image, area, wanted) {
  for (let y = area.top; y <= area.bottom; ++y)
    for (let x = area.left; x <= area.right; ++x) if (colourAt(image, x, y) === wanted) return true;
  return false;
}

export function sameRegion(a, b, area) {
  for (let y = area.top; y <= area.bottom; ++y)
    for (let x = area.left; x <= area.right; ++x) if (colourAt(a, x, y) !== colourAt(b, x, y)) return false;
  return true;
}

export function sameImage(a, b) {
  return a.width === b.width && a.height === b.height && a.pixels.every((p, i) => p === b.pixels[i]);
}

function topmostRow(image, x, fromY, toY, wanted) {
  for (let y = fromY; y <= toY; ++y) if (colourAt(image, x, y) === wanted) return y;
  return undefined;
}

// The top of the blue air column, which is the handle's row.
export const airColumnTop = (image) => topmostRow(image, columnX, 171, 384, colour.airBlue);
// The top of the green pressure bar; undefined when none is drawn.
export const gaugeBarTop = (image) => topmostRow(image, columnX, 0, gaugeFloor, colour.gaugeGreen);

// The wish of the customer at the pump (0 hard, 1 soft, 2 squishy), from the
// row of the red target mark; undefined when no bicycle is at the pump.
export function tyreKindAtPump(image) {
  for (let kind = 0; kind < 3; ++kind) if (colourAt(image, 234, 48 + 10 * kind) === colour.lightRed) return kind;
  return undefined;
}

// A shift is on screen: the cylinder and gauge frames stand at the right.
export function playField(image) {
  return colourAt(image, 235, 200) === colour.white && colourAt(image, 254, 300) === colour.white &&
    colourAt(image, 235, 100) === colour.white;
}

export function allBlack(image) {
  return image.pixels.every((p) => p === colour.black);
}

// Where the canvas lies on the screen, in device pixels, as the page
// measures it: its corner, its size, and the device pixels per CSS pixel.
export async function canvasOnScreen(page) {
  return page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    const ratio = window.devicePixelRatio;
    return { ratio, left: r.left * ratio, top: r.top * ratio, width: r.width * ratio, height: r.height * ratio };
  });
}

// What keeps a screenshot in device pixels from showing `image` at `at`
// (canvasOnScreen's) with every pixel a whole k x k block of screen pixels,
// at a whole device pixel; null when nothing does.
export function wholeBlocksDifference(shot, image, at, k) {
  const whole = (v) => Math.abs(v - Math.round(v)) < 0.01;
  if (!whole(at.left) || !whole(at.top)) return `the picture starts at (${at.left}, ${at.top}), between device pixels`;
  if (Math.round(at.width) !== image.width * k || Math.round(at.height) !== image.height * k) {
    return `the picture is ${at.width} x ${at.height} device pixels, not ${image.width * k} x ${image.height * k}`;
  }
  const left = Math.round(at.left), top = Math.round(at.top);
  if (left < 0 || top < 0 || left + image.width * k > shot.width || top + image.height * k > shot.height) {
    return `the picture at (${left}, ${top}) does not lie on the ${shot.width} x ${shot.height} screen`;
  }
  for (let y = 0; y < image.height * k; ++y) {
    for (let x = 0; x < image.width * k; ++x) {
      const seen = shot.pixels[(top + y) * shot.width + left + x];
      const drawn = image.pixels[Math.floor(y / k) * image.width + Math.floor(x / k)];
      if (seen !== drawn) {
        return `screen pixel (${left + x}, ${top + y}) is ${seen.toString(16)}, ` +
          `picture pixel (${Math.floor(x / k)}, ${Math.floor(y / k)}) ${drawn.toString(16)}`;
      }
    }
  }
  return null;
}
