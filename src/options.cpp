#include "options.h"

#include <libintl.h>

#include "messages.h"
#include "printable_argument.h"

namespace pompel {

namespace {

constexpr int min_scale = 1;
constexpr int max_scale = 4;

std::optional<int> parse_scale(const std::string& text) {
    if (text.size() != 1 || text[0] < '0' + min_scale || text[0] > '0' + max_scale) return std::nullopt;
    return text[0] - '0';
}

}  // namespace

OptionsResult parse_options(const std::vector<std::string>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--scale" || arg.rfind("--scale=", 0) == 0) {
            std::string value;
            if (arg == "--scale") {
                if (i + 1 >= args.size()) return {std::nullopt, gettext("--scale needs a number from 1 to 4")};
                value = args[++i];
            } else {
                value = arg.substr(8);
            }
            const auto scale = parse_scale(value);
            if (!scale)
                return {std::nullopt, format_message(gettext("--scale needs a number from 1 to 4, not '%s'"),
                                                      printable_argument(value).c_str())};
            options.scale = *scale;
        } else {
            return {std::nullopt, format_message(gettext("unknown argument '%s' (try --help)"),
                                                  printable_argument(arg).c_str())};
        }
    }
    return {options, {}};
}

std::string usage_text() {
    // In pieces, so that a translator sees one paragraph at a time.
    // TRANSLATORS: in the help, option names and key names stay as they are,
    // and each paragraph's second column starts in the 15th terminal cell (a
    // full-width character takes two). Keep lines within 80 cells.
    return std::string(gettext("Usage: pompel [--scale N] [--help] [--version]\n")) + "\n" +
           gettext("Pump up the customers' tyres at a bicycle shop, a one-minute arcade job.\n") + "\n" +
           gettext("Options:\n"
                   "  --scale N   show the window N times larger (1 to 4); without it, as\n"
                   "              large as the desktop's scale, where the screen holds it\n"
                   "  --help      print this help and exit\n"
                   "  --version   print the version and exit\n") +
           "\n" +
           gettext("Controls:\n"
                   "  Space       open the shop: start a shift (and leave the closing banner)\n"
                   "  mouse       move the pointer up and down to move the pump handle\n"
                   "  X (hold)    grip the handle: pushing it down blows air in,\n"
                   "              pulling it up lets air out\n"
                   "  Z           hand the bicycle back and get paid\n"
                   "  Esc         leave the shift; on the title, close the shop and quit\n"
                   "  F11         full screen and back (Alt+Enter too); Esc stays the game's\n") +
           "\n" +
           gettext("Gamepad:\n"
                   "  A (hold)    grip the handle, as X does\n"
                   "  B           hand the bicycle back, as Z does\n"
                   "  Start       as Space; Back (or Select) as Esc\n"
                   "  trigger     the right trigger moves the handle: let go is the top, fully\n"
                   "              pressed the bottom (the left stick does too). Pump by\n"
                   "              squeezing with A held, letting go of A, letting the trigger\n"
                   "              back, and again\n") +
           "\n" +
           // xgettext:no-c-format
           gettext("Pay: 100 yen for the pressure the customer asked for (hard 100 %,\n"
                   "soft 90 %, squishy 80 %). Up to 100 % every bit of air pays more, so\n"
                   "soft and squishy tyres pay most at 100 % (111 and 125 yen); beyond\n"
                   "100 % the pay falls. A tyre bursts at 110 % or when sucked 10 % below\n"
                   "empty, and costs 150 yen.\n");
}

}  // namespace pompel
