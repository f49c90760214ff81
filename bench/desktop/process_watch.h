#pragma once
// What another process costs over a stretch of time: CPU time, to the
// nanosecond as the scheduler counts it; how often its main thread went to
// sleep of its own accord, each time to be woken again; and how often any
// of its threads was switched out, counting the threads that came and went
// meanwhile (an audio thread may live only while the device is open).
// Sampled: a thread that ends takes what it did since the last sample with
// it, so sample often.

#include <sys/types.h>

#include <map>

#include "polling.h"
#include "proc_stats.h"

namespace pompel::bench {

class ProcessWatch {
public:
    explicit ProcessWatch(pid_t pid)
        : pid_(pid),
          from_(e2e::Clock::now()),
          first_(e2e::thread_counts(pid)),
          last_(first_),
          main_first_(e2e::voluntary_switches(pid)) {}

    void sample() {
        for (const auto& [thread, counts] : e2e::thread_counts(pid_)) last_[thread] = counts;
    }

    // Since the watch began; each samples first.
    double cpu_ms() {
        sample();
        return static_cast<double>(since(&e2e::ThreadCounts::run_ns)) / 1e6;
    }
    long long main_wakeups() const { return e2e::voluntary_switches(pid_) - main_first_; }
    long long switches() {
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
    long long main_first_;
};

}  // namespace pompel::bench
