#include "proc_stats.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pompel::e2e {

namespace {

// A number field of a status file under /proc; the memory fields are in kB.
double status_number(const std::string& path, const std::string& field) {
    std::ifstream status(path);
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1));
    return 0;
}

double status_number(pid_t pid, const std::string& field) {
    return status_number("/proc/" + std::to_string(pid) + "/status", field);
}

std::string tasks_of(pid_t pid) { return "/proc/" + std::to_string(pid) + "/task"; }

}  // namespace

double cpu_ms(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it start past ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) {
            stime = std::stoull(field);
            break;
        }
    }
    return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double resident_mb(pid_t pid) { return status_number(pid, "VmRSS") / 1024.0; }
double peak_resident_mb(pid_t pid) { return status_number(pid, "VmHWM") / 1024.0; }
long long voluntary_switches(pid_t pid) {
    return static_cast<long long>(status_number(pid, "voluntary_ctxt_switches"));
}

std::map<pid_t, ThreadCounts> thread_counts(pid_t pid) {
    std::map<pid_t, ThreadCounts> counts;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks_of(pid), error)) {
        ThreadCounts c;
        // schedstat: time on a CPU in ns, time waiting to run, time slices.
        std::ifstream schedstat(task.path() / "schedstat");
        schedstat >> c.run_ns;
        const std::string status = (task.path() / "status").string();
        c.switches = static_cast<long long>(status_number(status, "voluntary_ctxt_switches") +
                                            status_number(status, "nonvoluntary_ctxt_switches"));
        counts[static_cast<pid_t>(std::stol(task.path().filename().string()))] = c;
    }
    return counts;
}

}  // namespace pompel::e2e
