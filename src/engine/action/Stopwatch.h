#pragma once

#include <algorithm>

namespace engine {

/// The clock of an action that lasts a fixed time.
class Stopwatch {
public:
    explicit Stopwatch(float seconds) : length(std::max(seconds, 0.0f)) {}

    void restart() { elapsed = 0; }
    float duration() const { return length; }

    /// Takes what it still needs from `seconds`, and answers the progress: exactly 1 once the time is up.
    float spend(float& seconds) {
        const double spent = std::min<double>(seconds, length - elapsed);
        elapsed += spent;
        seconds = static_cast<float>(seconds - spent);
        return length - elapsed < kSlack ? 1 : static_cast<float>(elapsed / length);
    }

private:
    /// Rounding must not cost an action a whole frame more.
    static constexpr double kSlack = 1e-5;

    float length;
    double elapsed = 0;
};

} // namespace engine
