#pragma once
// What another process costs over a stretch of time: CPU time, to the
// nanosecond as the scheduler counts it, and how often its threads woke up,
// counting the threads that came and went meanwhile (the audio thread lives
// only while the device is open). Sampled: a thread that ends takes what it
// did since the last sample with it, so sample often.

#include <sys/types.h>

#include <map>

#include "polling.h"
#include "proc_stats.h"

namespace pompel::bench {

class ProcessWatch {
public:
    explicit ProcessWatch(pid_t pid) : pid_(pid), from_(e2e::Clock::now()), first_(e2e::thread_counts(pid)), last_(first_) {}

    void sample() {
        for (const auto& [thread, counts] : e2e::thread_counts(pid_)) last_[thread] = counts;
    }

    // Since the watch began; each samples first.
    double cpu_ms() {
        sample();
        return static_cast<double>(since(&e2e::ThreadCounts::run_ns)) / 1e6;
    }
    long long wakeups() {
        sample();
        return since(&e2e::ThreadCounts::switches);
    }
    double wall_ms() const { return e2e::elapsed_ms(from_); }

private:
    long long since(long long e2e::ThreadCounts::*count) const {
        long long n = 0;
        for (const auto& [thread, counts] : last_) {
            const auto first = first_.find(thread);
            n += counts.*count - (first == first_.end() ? 0 : first->second.*count);
        }
        return n;
    }

    pid_t pid_;
    e2e::Clock::time_point from_;
    std::map<pid_t, e2e::ThreadCounts> first_;
    std::map<pid_t, e2e::ThreadCounts> last_;
};

}  // namespace pompel::bench
