// The few system calls the C++ runtime of the game's module may make. The
// game reads and writes no files and takes no arguments; its only words
// outside the picture are the runtime's own reports of a fault, which go to
// the console, and its one way out is ending the process.

// Thrown through the module's frames when it ends the process.
export class ProcessExit extends Error {
  constructor(status) {
    super(`the game ended with status ${status}`);
    this.status = status;
  }
}

const errno = { success: 0, badf: 8, nosys: 52 };

export function wasiImports(memory) {
  let reported = '';
  const decoder = new TextDecoder();
  const view = () => new DataView(memory().buffer);
  return {
    proc_exit(status) {
      throw new ProcessExit(status);
    },
    // Writes to stdout and stderr reach the console, a line at a time.
    fd_write(fd, iovs, count, written) {
      if (fd !== 1 && fd !== 2) return errno.badf;
      const data = view();
      let total = 0;
      for (let i = 0; i < count; ++i) {
        const base = data.getUint32(iovs + 8 * i, true);
        const length = data.getUint32(iovs + 8 * i + 4, true);
        reported += decoder.decode(new Uint8Array(memory().buffer, base, length));
        total += length;
      }
      data.setUint32(written, total, true);
      const lines = reported.split('\n');
      reported = lines.pop();
      for (const line of lines) console.error(line);
      return errno.success;
    },
    fd_close: () => errno.badf,
    fd_seek: () => errno.badf,
    fd_fdstat_get: () => errno.badf,
    environ_sizes_get(count, size) {
      const data = view();
      data.setUint32(count, 0, true);
      data.setUint32(size, 0, true);
      return errno.success;
    },
    environ_get: () => errno.success,
  };
}
