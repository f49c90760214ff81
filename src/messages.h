#pragma once
// What the program says outside its window (the help, the error lines) comes
// from a gettext message catalogue, in the language the locale asks for. The
// game's own picture is not a message: it looks the same in every locale.

#include <filesystem>
#include <string>

namespace pompel {

inline constexpr const char* message_domain = "pompel";

// Takes the language and character set from the environment, as every
// program on the desktop does, and opens the catalogue that lies beside the
// running program (see catalogue_dir). Only the message and character-type
// categories are set, so nothing else the process does changes with the
// locale.
void open_message_catalogue();

// Where the catalogues are for the program at `executable`: the build tree
// keeps them in a locale/ directory beside the binary; an installed program
// finds them in share/locale under its prefix, `from_bindir` away from its
// own directory. Empty when neither directory is there: the system's default
// place is then the only one left to try.
std::filesystem::path catalogue_dir(const std::filesystem::path& executable, const std::filesystem::path& from_bindir);

// printf for a translated format, into a string.
[[gnu::format(printf, 1, 2)]] std::string format_message(const char* format, ...);

}  // namespace pompel
