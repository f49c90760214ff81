// The one system call the C++ runtime of the game's module makes: ending
// the process. The game reads and writes no files, has no arguments and no
// environment, so nothing else is imported.

// Thrown through the module's frames when it ends the process.
export class ProcessExit extends Error {
  constructor(status) {
    super(`the game ended with status ${status}`);
    this.status = status;
  }
}

export function wasiImports() {
  return {
    proc_exit(status) {
      throw new ProcessExit(status);
    },
  };
}
