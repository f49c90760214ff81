#pragma once
// What another process costs over a stretch of time: CPU, and how often its
// threads woke up, counting the threads that came and went meanwhile (the
// audio thread lives only while the device is open). Sampled: a thread that
// ends takes the wake-ups since the last sample with it, so sample often.

#include <sys/types.h>

#include <map>

#include "polling.h"
#include "proc_stats.h"

namespace pompel::bench {

class ProcessWatch {
public:
    explicit ProcessWatch(pid_t pid)
        : pid_(pid), cpu_from_(e2e::cpu_ms(pid)), from_(e2e::Clock::now()), first_(e2e::switches_by_thread(pid)),
          last_(first_) {}

    void sample() {
        for (const auto& [thread, switches] : e2e::switches_by_thread(pid_)) last_[thread] = switches;
    }

    // Since the watch began; each samples first.
    double cpu_ms() {
        sample();
        return e2e::cpu_ms(pid_) - cpu_from_;
    }
    double wall_ms() const { return e2e::elapsed_ms(from_); }
    long long wakeups() {
        sample();
        long long n = 0;
        for (const auto& [thread, switches] : last_) {
            const auto first = first_.find(thread);
            n += switches - (first == first_.end() ? 0 : first->second);
        }
        return n;
    }

private:
    pid_t pid_;
    double cpu_from_;
    e2e::Clock::time_point from_;
    std::map<pid_t, long long> first_;
    std::map<pid_t, long long> last_;
};

}  // namespace pompel::bench
