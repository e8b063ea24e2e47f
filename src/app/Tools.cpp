/*
 * Small helpers for formatting text, reading the engine's clock and fitting labels.
 */
#include "app/Tools.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

std::string Tools::formatString(const char* format, ...) {
    std::array<char, 1024> formatStringBuf{};
    std::va_list values;
    va_start(values, format);
    // The size passed includes the terminator, so a longer result is cut, not overrun.
    std::vsnprintf(formatStringBuf.data(), formatStringBuf.size(), format, values);
    va_end(values);
    return formatStringBuf.data();
}

std::int64_t Tools::getCurrentMs() {
    return engine::Director::get().getTimeMs();
}

void Tools::autoLabel(engine::Node& label, engine::Size box) {
    constexpr float kNothing = 0.001f;
    const engine::Size size = label.getContentSize();
    // An empty label has nothing to fit, and its size would be a divisor below.
    if (size.width <= kNothing || size.height <= kNothing)
        return;
    // The tighter side decides: 200 by 50 in a box of 100 by 40 gives 0.5, not 0.8. A label that
    // fits keeps its scale.
    if (const float scale = std::min(box.width / size.width, box.height / size.height); scale < 1)
        label.setScale(scale);
}
