#include "platform/desktop/x11/x11_resources.h"

#include <X11/Xresource.h>

#include <cstdlib>
#include <cstring>

#include "platform/desktop/x11/x11_handles.h"

namespace pompel {

std::optional<double> x11_xft_dpi(SDL_Window* window) {
    const std::optional<X11Handles> x11 = x11_handles(window);
    if (!x11) return std::nullopt;
    // The server's copy, as it was when our connection opened; SDL's
    // GetDisplayDPI does not read it.
    const char* resources = XResourceManagerString(x11->display);
    if (!resources) return std::nullopt;
    XrmInitialize();
    const XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return std::nullopt;
    std::optional<double> dpi;
    char* type = nullptr;
    XrmValue value{};
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && type && std::strcmp(type, "String") == 0 &&
        value.addr) {
        char* end = nullptr;
        const double read = std::strtod(value.addr, &end);
        if (end != value.addr) dpi = read;
    }
    XrmDestroyDatabase(database);
    return dpi;
}

}  // namespace pompel
