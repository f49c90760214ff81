#pragma once
// When a platform presents the retained image: after it was drawn again,
// once for each drawing, and whole the first time and whenever the window
// has lost what it showed. Which rows changed is for a platform that sends
// rows (changed_rows.h).

#include <cstdint>

#include "image/surface.h"

namespace pompel {

class PresentSchedule {
public:
    // True when the window does not show the image as it is now.
    bool due(const Surface& surface) const { return whole_ || surface.version() != version_; }
    // True when the window shows nothing of the image: all of it goes.
    bool whole() const { return whole_; }
    // The window has lost what it showed (exposed, or a new window surface).
    void lost() { whole_ = true; }
    // The image as it is now has been presented.
    void presented(const Surface& surface) {
        version_ = surface.version();
        whole_ = false;
    }

private:
    std::uint64_t version_ = 0;  // of the image last presented
    bool whole_ = true;          // nothing presented yet
};

}  // namespace pompel
