// The game's alarm clock: it rings once, a given number of milliseconds
// from now, for a game asleep in its wait.
//
// The page's own timers will not do. For about 100 ms after each new touch
// Chromium holds back the page's timer tasks, to keep the page free for a
// scroll that may follow; with a tap every half second, frames then last
// up to 165 ms instead of 67. A timer in a dedicated worker is not held
// back, and the message it posts to the page is not a timer task, so it
// is not held back either; nor is it stopped in a hidden tab, as the
// animation frames that also escape the hold are. Where no worker can be
// made, the page's own timer rings instead.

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
    this.dueAt = 0;  // performance.now() at which it rings
    this.timer = 0;  // the page's timer, where no worker rings
    this.worker = null;
    try {
      const program = new window.Blob([`(${alarmWorker})();`], { type: 'text/javascript' });
      this.worker = new window.Worker(window.URL.createObjectURL(program));
      this.worker.onmessage = ({ data }) => this.rang(data);
      // A worker that could be made and then not run: the page's timer
      // takes over the alarm that is set.
      this.worker.onerror = (event) => {
        event.preventDefault();
        this.worker = null;
        if (this.ring) this.arm(Math.max(0, this.dueAt - window.performance.now()));
      };
    } catch {
      this.worker = null;
    }
  }

  // Rings once, calling `ring`, after delayMs; replaces any alarm set.
  set(delayMs, ring) {
    this.ring = ring;
    this.number += 1;
    this.dueAt = this.window.performance.now() + delayMs;
    this.arm(delayMs);
  }

  // Sets no alarm, and stops the one set.
  clear() {
    this.ring = null;
    this.number += 1;
    this.window.clearTimeout(this.timer);
    if (this.worker) this.worker.postMessage({ number: this.number, delayMs: -1 });
  }

  arm(delayMs) {
    this.window.clearTimeout(this.timer);
    const number = this.number;
    if (this.worker) {
      this.worker.postMessage({ number, delayMs });
    } else {
      this.timer = this.window.setTimeout(() => this.rang(number), delayMs);
    }
  }

  rang(number) {
    if (number !== this.number || !this.ring) return;
    const ring = this.ring;
    this.ring = null;
    ring();
  }
}
