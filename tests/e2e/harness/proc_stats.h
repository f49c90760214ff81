#pragma once
// What the kernel counts for another process: CPU time, memory, its
// threads, and how often they went to sleep and were woken again.

#include <sys/types.h>

#include <map>

namespace pompel::e2e {

// User plus system time of all the process's threads, in milliseconds.
double cpu_ms(pid_t pid);
// Resident memory now, and its peak, in MB (from /proc/<pid>/status).
double resident_mb(pid_t pid);
double peak_resident_mb(pid_t pid);
// Times the main thread has blocked of its own accord (waiting for events,
// sleeping): each one ended with a wake-up.
long long voluntary_switches(pid_t pid);
// What the scheduler has counted for one thread.
struct ThreadCounts {
    long long run_ns = 0;    // time on a CPU, to the nanosecond
    long long switches = 0;  // times switched out, blocking or preempted, each followed by a wake-up
};
// For each of the process's threads now, by thread id.
std::map<pid_t, ThreadCounts> thread_counts(pid_t pid);

}  // namespace pompel::e2e
