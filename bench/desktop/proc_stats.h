#pragma once
// What the kernel counts for another process: CPU time and memory.

#include <sys/types.h>

namespace pompel::bench {

// User plus system time of all the process's threads, in milliseconds.
double cpu_ms(pid_t pid);
// Resident memory now, and its peak, in MB (from /proc/<pid>/status).
double resident_mb(pid_t pid);
double peak_resident_mb(pid_t pid);

}  // namespace pompel::bench
