// Where the picture and the touch keys go. The picture is shown at the
// largest whole scale in device pixels, so that every picture pixel is a
// k x k block of the screen's own pixels, and it starts at a whole device
// pixel; CSS pixels are not whole device pixels at 125 % or 150 %, nor on
// most phones. The picture is placed and scaled by a transform: layout
// rounds lengths to 1/64 CSS pixel, which at 3 device pixels to the CSS
// pixel is no whole device pixel, and the scaled picture then drifts by a
// pixel across its width. The touch keys, where there are any, stand in a
// column at the right.

export const screenWidth = 256;
export const screenHeight = 424;

// The room the touch keys take, in CSS pixels.
const keyRoom = {
  margin: 8,  // between the keys and the picture, and the screen's edges
  besideWidth: 96,  // the column beside the picture
};

// The picture in an area of the viewport, all in device pixels: the largest
// whole scale at which it fits, centred, or, where not even scale 1 fits
// (a small phone held sideways), shrunk to fit rather than cut off.
function placeIn(area) {
  const fit = Math.min(area.width / screenWidth, area.height / screenHeight);
  const scale = fit >= 1 ? Math.floor(fit) : Math.max(fit, 0.1);
  const width = screenWidth * scale;
  const height = screenHeight * scale;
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

// Where everything goes in a viewport of width x height CSS pixels with
// `ratio` device pixels to the CSS pixel, with room for the touch keys or
// without:
//   device: the picture's top-left corner in device pixels, and the device
//           pixels each picture pixel takes (whole, but where it is shrunk);
//   picture: the same in CSS pixels, and its size;
//   keys: null, or where the column of keys goes in CSS pixels.
export function arrange(width, height, ratio, withKeys) {
  const { margin, besideWidth } = keyRoom;
  const room = withKeys ? besideWidth + 2 * margin : 0;
  const device = placeIn(deviceArea(0, 0, width - room, height, ratio));
  const keys = withKeys ? { left: width - margin - besideWidth, top: 0, width: besideWidth, height } : null;
  const picture = {
    left: device.left / ratio,
    top: device.top / ratio,
    width: (screenWidth * device.scale) / ratio,
    height: (screenHeight * device.scale) / ratio,
    scale: device.scale / ratio,  // CSS pixels a picture pixel
  };
  return { device, picture, keys };
}

export class Layout {
  // withKeys: whether to make room for the touch keys, shown or not.
  constructor(window, stage, keys, withKeys) {
    this.window = window;
    this.stage = stage;
    this.keys = keys;
    this.withKeys = withKeys;
    this.device = null;
    this.picture = null;
    window.addEventListener('resize', () => this.fit());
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

  fit() {
    const { window } = this;
    const { device, picture, keys } = arrange(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1,
      this.withKeys);
    this.device = device;
    this.picture = picture;
    this.stage.style.transform = `translate(${picture.left}px, ${picture.top}px) scale(${picture.scale})`;
    if (keys) {
      Object.assign(this.keys.style, {
        left: `${keys.left}px`, top: `${keys.top}px`, width: `${keys.width}px`, height: `${keys.height}px`,
      });
    }
  }

  // A client y of the page as the game measures it: the CSS pixels below
  // the picture's top edge, and the CSS pixels each picture row takes. The
  // game turns them into its row, the same way on every platform.
  pointerPlace(clientY) {
    return { offset: clientY - this.picture.top, scale: this.picture.scale };
  }
}
