// The beep through Web Audio. Browsers let a page make sound only after the
// player has touched or typed at it, so the audio context is made on the
// first such gesture; until then, and without audio, the game is silent.

export class Speaker {
  constructor(window) {
    this.window = window;
    this.context = null;
  }

  // Called from key and touch handlers: the first one starts the audio.
  unlock() {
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
    }
    if (this.context.state === 'suspended') this.context.resume().catch(() => {});
  }

  // A sine tone that fades in and out linearly.
  beep(pitchHz, lengthS, fadeS, loudness) {
    const context = this.context;
    if (!context || context.state !== 'running') return;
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
    tone.start(start);
    tone.stop(end);
  }
}
