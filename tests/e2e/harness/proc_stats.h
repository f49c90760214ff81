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
// For each of its threads now, by thread id: the times it was switched
// out, blocking or preempted, each one followed by a wake-up.
std::map<pid_t, long long> switches_by_thread(pid_t pid);

}  // namespace pompel::e2e
