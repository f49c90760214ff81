#include "platform/handle_source.h"

#include <algorithm>
#include <cmath>

#include "platform/pointer_rows.h"

namespace pompel {

double HandleSource::row(double pointer_row, std::span<const PadAxes> pads) {
    for (const PadAxes& now : pads) {
        const auto before = std::find_if(pads_.begin(), pads_.end(),
                                         [&now](const PadAxes& p) { return p.source == now.source; });
        // A pad just connected has not moved yet, wherever its axes rest.
        if (before == pads_.end()) continue;
        // Both are absolute: let go, or pushed up, is the top of the travel.
        if (now.trigger != before->trigger) pad_row_ = handle_row_of(now.trigger);
        if (now.stick != before->stick && std::abs(now.stick) > stick_dead_zone)
            pad_row_ = handle_row_of((now.stick + 1) / 2);
    }
    pads_.assign(pads.begin(), pads.end());
    if (pointer_row_ && *pointer_row_ != pointer_row) pad_row_.reset();
    pointer_row_ = pointer_row;
    return pad_row_ ? *pad_row_ : pointer_row;
}

}  // namespace pompel
