// Where the picture and the touch keys go. The picture is shown at the
// largest whole scale in device pixels, so that every picture pixel is a
// k x k block of the screen's own pixels, and it starts at a whole device
// pixel; CSS pixels are not whole device pixels at 125 % or 150 %, nor on
// most phones. The picture is placed and scaled by a transform: layout
// rounds lengths to 1/64 CSS pixel, which at 3 device pixels to the CSS
// pixel is no whole device pixel, and the scaled picture then drifts by a
// pixel across its width. The touch keys, where there are any, go under
// the picture or beside it, whichever leaves it the larger. The picture's
// size is the canvas's, which is the size the game presents.

// The room the touch keys take, in CSS pixels.
const keyRoom = {
  margin: 8,  // between the keys and the picture, and the screen's edges
  besideWidth: 112,  // the column beside the picture
  besideHeight: 360,  // at most
  underHeight: { least: 120, most: 240 },  // the two rows under the picture
  underWidth: 420,  // at most
};

// The picture in an area of the viewport, all in device pixels: the largest
// whole scale at which it fits, centred, or, where not even scale 1 fits
// (a small phone held sideways), shrunk to fit rather than cut off.
function placeIn(area, size) {
  const fit = Math.min(area.width / size.width, area.height / size.height);
  const scale = fit >= 1 ? Math.floor(fit) : Math.max(fit, 0.1);
  const width = size.width * scale;
  const height = size.height * scale;
  return {
    left: area.left + Math.floor((area.width - width) / 2),
    top: area.top + Math.floor((area.height - height) / 2),
    scale,
  };
}

// The whole device pixels inside an area given in CSS pixels.
function deviceArea(left, top, width, height, ratio) {
  const l = Math.ceil(left * ratio - 1e-6);
  const t = Math.ceil(top * ratio - 1e-6);
  return {
    left: l,
    top: t,
    width: Math.max(0, Math.floor((left + width) * ratio + 1e-6) - l),
    height: Math.max(0, Math.floor((top + height) * ratio + 1e-6) - t),
  };
}

// Where a picture of `size` (its width and height) goes in a viewport of
// width x height CSS pixels with `ratio` device pixels to the CSS pixel,
// with room for the touch keys or without:
//   device: the picture's top-left corner in device pixels, and the device
//           pixels each picture pixel takes (whole, but where it is shrunk);
//   picture: the same in CSS pixels, and its size;
//   keys: null, or where the keys go in CSS pixels and on which side.
function arrange(size, width, height, ratio, withKeys) {
  const { margin } = keyRoom;
  let device;
  let keys = null;
  if (!withKeys) {
    device = placeIn(deviceArea(0, 0, width, height, ratio), size);
  } else {
    const underRoom = keyRoom.underHeight.least + 2 * margin;
    const besideRoom = keyRoom.besideWidth + 2 * margin;
    const under = placeIn(deviceArea(0, 0, width, height - underRoom, ratio), size);
    const beside = placeIn(deviceArea(0, 0, width - besideRoom, height, ratio), size);
    // The larger picture; when both are as large, the keys go under it on
    // a screen held upright and beside it on one held sideways.
    const side = under.scale > beside.scale || (under.scale === beside.scale && height > width) ? 'under' : 'beside';
    if (side === 'under') {
      // The keys at the bottom, where the thumbs are, and as tall as the
      // room under the picture allows; the picture centred above them.
      const pictureHeight = (size.height * under.scale) / ratio;
      const keysHeight = Math.min(keyRoom.underHeight.most,
        Math.max(keyRoom.underHeight.least, height - pictureHeight - 3 * margin));
      const keysWidth = Math.min(keyRoom.underWidth, width - 2 * margin);
      keys = { side, left: (width - keysWidth) / 2, top: height - margin - keysHeight, width: keysWidth, height: keysHeight };
      device = placeIn(deviceArea(0, 0, width, keys.top - margin, ratio), size);
    } else {
      // A column at the right edge, down to the bottom; the picture
      // centred in what is left of it.
      const keysHeight = Math.min(keyRoom.besideHeight, height - 2 * margin);
      keys = {
        side, left: width - margin - keyRoom.besideWidth, top: height - margin - keysHeight,
        width: keyRoom.besideWidth, height: keysHeight,
      };
      device = beside;
    }
  }
  const picture = {
    left: device.left / ratio,
    top: device.top / ratio,
    width: (size.width * device.scale) / ratio,
    height: (size.height * device.scale) / ratio,
    scale: device.scale / ratio,  // CSS pixels a picture pixel
  };
  return { device, picture, keys };
}

// The keys in the order each layout reads, row by row: Tab, a switch
// control and a screen reader follow the page's order.
const keyOrder = {
  under: ['space', 'escape', 'x', 'z'],
  beside: ['escape', 'space', 'z', 'x'],
};

export class Layout {
  // withKeys: whether to make room for the touch keys, shown or not.
  constructor(window, stage, keys, withKeys) {
    this.window = window;
    this.stage = stage;
    this.canvas = stage.querySelector('canvas');
    this.keys = keys;
    this.withKeys = withKeys;
    this.picture = null;
    this.keysPlace = null;
    // Told of each fit: (picture, keys, width, height) in CSS pixels.
    this.onFit = null;
    // The CSS pixel's growth under a page zoom that the ratio does not show.
    this.zoom = 1;
    this.seen = this.viewport();
    window.addEventListener('resize', () => {
      this.followZoom();
      this.fit();
    });
    // The canvas takes the size of the picture the game presents.
    new window.ResizeObserver(() => this.fit()).observe(this.canvas);
    this.followRatio();
    this.fit();
  }

  // A zoom, or a move to a screen of another density, changes the device
  // pixels to the CSS pixel; a move between screens changes nothing else.
  followRatio() {
    const ratio = this.window.devicePixelRatio || 1;
    const query = this.window.matchMedia(`(resolution: ${ratio}dppx)`);
    query.addEventListener('change', () => {
      this.followRatio();
      this.fit();
    }, { once: true });
  }

  // The window, the viewport in CSS pixels and the ratio as the page sees
  // them now.
  viewport() {
    const { window } = this;
    const visual = window.visualViewport;
    return {
      outer: [window.outerWidth, window.outerHeight],
      // Unrounded where the browser tells, and as if no pinch had zoomed in.
      inner: visual ? [visual.width * visual.scale, visual.height * visual.scale] : [window.innerWidth, window.innerHeight],
      ratio: window.devicePixelRatio || 1,
    };
  }

  // WebKitGTK keeps its device pixels to the CSS pixel when the page is
  // zoomed, though the CSS pixel grows all the same; other engines change
  // the ratio. Such a zoom shows itself as a viewport shrunk or grown by one
  // factor both ways in a window of the same size, at the same ratio. A
  // zoom made before the page loaded cannot be told.
  followZoom() {
    const was = this.seen;
    const now = this.viewport();
    this.seen = now;
    if (now.ratio !== was.ratio) {
      this.zoom = 1;
      return;
    }
    const sameWindow = now.outer[0] > 0 && now.outer[0] === was.outer[0] && now.outer[1] === was.outer[1];
    const across = was.inner[0] / now.inner[0];
    const down = was.inner[1] / now.inner[1];
    if (!sameWindow || Math.abs(across - down) > 0.01 || Math.abs(across - 1) < 0.01) return;
    // The viewport's sizes come in single precision: the zoom is kept to
    // four places, and back at 100 % it is 1 again.
    const zoom = Math.round(this.zoom * across * 1e4) / 1e4;
    this.zoom = Math.abs(zoom - 1) < 0.005 ? 1 : zoom;
  }

  fit() {
    const { window } = this;
    const size = { width: this.canvas.width, height: this.canvas.height };
    const ratio = (window.devicePixelRatio || 1) * this.zoom;
    const { picture, keys } = arrange(size, window.innerWidth, window.innerHeight, ratio, this.withKeys);
    this.picture = picture;
    this.stage.style.transform = `translate(${picture.left}px, ${picture.top}px) scale(${picture.scale})`;
    if (keys) {
      if (this.keys.className !== keys.side) this.orderKeys(keys.side);
      this.keys.className = keys.side;
      Object.assign(this.keys.style, {
        left: `${keys.left}px`, top: `${keys.top}px`, width: `${keys.width}px`, height: `${keys.height}px`,
      });
    }
    this.keysPlace = keys;
    if (this.onFit) this.onFit(picture, keys, window.innerWidth, window.innerHeight);
  }

  orderKeys(side) {
    // A key moved in the page loses the focus; it keeps it here.
    const focused = this.window.document.activeElement;
    for (const name of keyOrder[side]) this.keys.append(this.keys.querySelector(`[data-key="${name}"]`));
    if (focused && this.keys.contains(focused)) focused.focus();
  }

  // A client y of the page as the game measures it: the CSS pixels below
  // the picture's top edge, and the CSS pixels each picture row takes. The
  // game turns them into its row, the same way on every platform.
  pointerPlace(clientY) {
    return { offset: clientY - this.picture.top, scale: this.picture.scale };
  }
}
