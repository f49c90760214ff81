// The beep through Web Audio. Browsers let a page make sound only after the
// player has touched or typed at it, so the audio context is made on the
// first such gesture; until then, and without audio, the game is silent.
//
// A running context keeps the browser's audio thread busy even in silence,
// so between beeps it is suspended. Z, the key that hands a bicycle back
// and beeps in the next frame, wakes it in its own handler: some browsers
// let a page resume its audio only there. A burst's hand-back beeps with
// no key pressed; its tone then asks to resume, which the browsers allow
// once the page has made sound in a gesture, and sounds as soon as the
// context runs.

// How long the context may stay awake for a beep that does not come.
const awakeForBeepMs = 250;
// After a tone ends, what is left of it in the output still plays.
const tailMs = 100;

export class Speaker {
  constructor(window) {
    this.window = window;
    this.context = null;
    this.tones = 0;  // started and not yet ended
    this.restTimer = 0;
  }

  // Called from key and touch handlers with the name of the game's key, if
  // any ('z', as input.js names it): the first one that counts makes the
  // context, and Z wakes it.
  unlock(key) {
    const AudioContext = this.window.AudioContext || this.window.webkitAudioContext;
    if (!AudioContext) return;
    // Not every gesture counts: Esc does not, nor a touch until it lifts.
    // A context made before one that counts would stay suspended, and the
    // browser would warn about it in the console.
    const activation = this.window.navigator.userActivation;
    if (activation && !activation.isActive) return;
    if (!this.context) {
      try {
        this.context = new AudioContext();
      } catch {
        this.context = null;
        return;
      }
    } else if (key !== 'z') {
      return;
    }
    this.wake();
    this.restIn(awakeForBeepMs);
  }

  // A sine tone that fades in and out linearly.
  beep(pitchHz, lengthS, fadeS, loudness) {
    const context = this.context;
    if (!context || context.state === 'closed') return;
    // Suspended, the context's clock stands still: the tone begins when it
    // runs again.
    const start = context.currentTime;
    const end = start + lengthS;
    const tone = context.createOscillator();
    tone.type = 'sine';
    tone.frequency.value = pitchHz;
    const volume = context.createGain();
    volume.gain.setValueAtTime(0, start);
    volume.gain.linearRampToValueAtTime(loudness, start + fadeS);
    volume.gain.setValueAtTime(loudness, end - fadeS);
    volume.gain.linearRampToValueAtTime(0, end);
    tone.connect(volume).connect(context.destination);
    this.tones += 1;
    this.window.clearTimeout(this.restTimer);
    tone.onended = () => {
      this.tones -= 1;
      volume.disconnect();
      if (this.tones === 0) this.restIn(tailMs);
    };
    tone.start(start);
    tone.stop(end);
    // Refused, the tone must not sound late, at some later gesture.
    this.wake(() => tone.disconnect());
  }

  wake(refused = () => {}) {
    if (this.context.state === 'suspended') this.context.resume().catch(refused);
  }

  restIn(ms) {
    this.window.clearTimeout(this.restTimer);
    this.restTimer = this.window.setTimeout(() => {
      // Also while a resume is still under way: the suspend comes after it.
      if (this.tones === 0 && this.context.state !== 'closed') this.context.suspend().catch(() => {});
    }, ms);
  }
}
