#pragma once

#include "engine/core/Types.h"

namespace engine {

/// The one finger.
struct Touch {
    /// In design units from the lower-left corner.
    Vec2 location{0};

    /// The same with y measured from the top edge, as cameras unproject it.
    Vec2 getLocationInView() const;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

} // namespace engine
