// Full screen, where the browser gives a page one (an iPhone's does not):
// a small button in a corner of the page that neither the picture nor the
// touch keys take. In full screen the layout fits the picture to the
// screen as it fits any viewport, at the largest whole scale in device
// pixels (layout.js).

const margin = 4;  // CSS pixels between the button and the page's edges

// The first corner of a viewport of width x height, top right, top left,
// bottom right, bottom left, where a button of `size` lies clear of every
// box in `taken`; null where none does.
export function freeCorner(size, taken, width, height) {
  const right = width - margin - size.width;
  const bottom = height - margin - size.height;
  for (const [left, top] of [[right, margin], [margin, margin], [right, bottom], [margin, bottom]]) {
    const box = { left, top, right: left + size.width, bottom: top + size.height };
    const clear = taken.every((t) => box.right <= t.left || t.right <= box.left || box.bottom <= t.top ||
      t.bottom <= box.top);
    if (clear && left >= 0 && top >= 0) return { left, top };
  }
  return null;
}

export function addFullScreenButton(document, button, layout) {
  const root = document.documentElement;
  if (!document.fullscreenEnabled || typeof root.requestFullscreen !== 'function') return;
  const mark = () => button.setAttribute('aria-pressed', document.fullscreenElement ? 'true' : 'false');
  // Its name, for a pointer resting on it too.
  button.title = button.getAttribute('aria-label') || '';
  button.addEventListener('click', (event) => {
    // Not a click on the page, which opens the closed shop again.
    event.stopPropagation();
    // Space and the other keys stay the game's, not the button's.
    button.blur();
    const asked = document.fullscreenElement ? document.exitFullscreen() : root.requestFullscreen();
    asked.catch(() => {});
  });
  document.addEventListener('fullscreenchange', mark);
  mark();
  // Where the layout leaves a corner free; nowhere, where it leaves none.
  let size = null;  // measured once, when first shown
  layout.onFit = (picture, keys, width, height) => {
    if (!size) {
      button.hidden = false;
      size = { width: button.offsetWidth, height: button.offsetHeight };
    }
    const taken = [{ left: picture.left, top: picture.top, right: picture.left + picture.width,
      bottom: picture.top + picture.height }];
    if (keys) taken.push({ left: keys.left, top: keys.top, right: keys.left + keys.width, bottom: keys.top + keys.height });
    const corner = freeCorner(size, taken, width, height);
    if (button.hidden !== (corner === null)) button.hidden = corner === null;
    if (corner) Object.assign(button.style, { left: `${corner.left}px`, top: `${corner.top}px` });
  };
  // The layout has fitted the page once already.
  layout.onFit(layout.picture, layout.keysPlace, document.defaultView.innerWidth, document.defaultView.innerHeight);
}
