// The picture at the largest whole-number scale that fits the window, so
// that every game pixel is the same square of screen pixels.

export const screenWidth = 256;
export const screenHeight = 424;

// The largest whole scale at which the picture, and beside it whatever else
// is shown, fits the viewport. Where not even scale 1 fits (a small phone
// held sideways), the picture shrinks to fit rather than being cut off.
export function fittingScale(viewportWidth, viewportHeight, besideWidth) {
  const fit = Math.min((viewportWidth - besideWidth) / screenWidth, viewportHeight / screenHeight);
  return fit >= 1 ? Math.floor(fit) : Math.max(fit, 0.1);
}

export class Layout {
  constructor(window, canvas, keys) {
    this.window = window;
    this.canvas = canvas;
    this.keys = keys;
    this.scale = 1;
    window.addEventListener('resize', () => this.fit());
    this.fit();
  }

  fit() {
    const beside = this.keys.hidden ? 0 : this.keys.getBoundingClientRect().width + 16;
    this.scale = fittingScale(this.window.innerWidth, this.window.innerHeight, beside);
    this.canvas.style.width = `${screenWidth * this.scale}px`;
    this.canvas.style.height = `${screenHeight * this.scale}px`;
    this.window.document.documentElement.style.setProperty('--scale', String(this.scale));
  }

  // A client y of the page as the game measures it: the CSS pixels below
  // the picture's top edge, and the CSS pixels each picture row takes. The
  // game turns them into its row, the same way on every platform.
  pointerPlace(clientY) {
    return { offset: clientY - this.canvas.getBoundingClientRect().top, scale: this.scale };
  }
}
