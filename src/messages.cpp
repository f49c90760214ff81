#include "messages.h"

#include <libintl.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <system_error>
#include <vector>

namespace pompel {

std::filesystem::path catalogue_dir(const std::filesystem::path& executable, const std::filesystem::path& from_bindir) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::path bindir = executable.parent_path();
    if (fs::is_directory(bindir / "locale", ignored)) return bindir / "locale";
    const fs::path installed = (bindir / from_bindir).lexically_normal();
    if (fs::is_directory(installed, ignored)) return installed;
    return {};
}

void open_message_catalogue() {
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    std::error_code unknown;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (!unknown) {
        const std::filesystem::path dir = catalogue_dir(self, POMPEL_LOCALEDIR_FROM_BINDIR);
        if (!dir.empty()) bindtextdomain(message_domain, dir.c_str());
    }
    textdomain(message_domain);
}

std::string format_message(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (size > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(size));
    }
    va_end(again);
    return text;
}

}  // namespace pompel
