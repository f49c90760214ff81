// The game's alarm clock: it rings once, a given number of milliseconds
// from now, for a game asleep in its wait.
//
// The page's own timers will not do alone. For about 100 ms after each new
// touch Chromium holds back the page's timer tasks, to keep the page free
// for a scroll that may follow; with a tap every half second, frames then
// last up to 170 ms instead of 67. A timer in a dedicated worker is not
// held back, and the message it posts to the page is not a timer task, so
// it is not held back either; nor is it stopped in a hidden tab, as the
// animation frames that also escape the hold are. But its message takes a
// trip between threads, and comes later than the page's timer when nothing
// holds that back (a median of 0.7 ms against 0.3). So both are set, and
// the first to ring wakes the game. Where no worker can be made, the
// page's timer rings alone.

// The worker's whole program: each message sets its one timer anew, to
// post the message's number back after its delay, or, for a negative
// delay, only clears it.
function alarmWorker() {
  let timer = 0;
  self.onmessage = ({ data: { number, delayMs } }) => {
    clearTimeout(timer);
    if (delayMs >= 0) timer = setTimeout(() => self.postMessage(number), delayMs);
  };
}

export class Alarm {
  constructor(window) {
    this.window = window;
    // What to call when the alarm rings; null while none is set.
    this.ring = null;
    // The alarm's number: a ring of an earlier one, which the worker may
    // already have posted, is not this one's.
    this.number = 0;
    this.timer = 0;  // the page's timer
    this.worker = null;
    try {
      const program = new window.Blob([`(${alarmWorker})();`], { type: 'text/javascript' });
      this.worker = new window.Worker(window.URL.createObjectURL(program));
      this.worker.onmessage = ({ data }) => this.rang(data);
      // A worker that could be made and then not run: the page's timer,
      // set beside it, rings alone from now on.
      this.worker.onerror = (event) => {
        event.preventDefault();
        this.worker = null;
      };
    } catch {
      this.worker = null;
    }
  }

  // Rings once, calling `ring`, after delayMs; replaces any alarm set.
  set(delayMs, ring) {
    this.ring = ring;
    this.number += 1;
    const { number } = this;
    if (this.worker) this.worker.postMessage({ number, delayMs });
    this.window.clearTimeout(this.timer);
    this.timer = this.window.setTimeout(() => this.rang(number), delayMs);
  }

  // Sets no alarm, and stops the one set.
  clear() {
    this.ring = null;
    this.number += 1;
    this.window.clearTimeout(this.timer);
    if (this.worker) this.worker.postMessage({ number: this.number, delayMs: -1 });
  }

  // The worker's ring, or the page timer's, whichever comes first; the
  // other, when it comes, finds the alarm rung.
  rang(number) {
    if (number !== this.number || !this.ring) return;
    this.window.clearTimeout(this.timer);
    const ring = this.ring;
    this.ring = null;
    ring();
  }
}
