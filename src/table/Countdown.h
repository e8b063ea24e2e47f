#pragma once

#include "engine/flat/BitmapLabel.h"

/// Digits that count the seconds down to 0, in a warning style for the last few. Reaching 0 changes nothing else.
class Countdown : public engine::Node {
public:
    static constexpr int kWarningFrom = 3;

    struct Style {
        std::string font;
        std::string warningFont;
        /// Smaller numbers are padded with zeros.
        int digits = 1;
    };

    /// `onTick` hears every number that is shown.
    bool init(const Style& style, std::function<void(int secondsLeft)> onTick = {});

    void start(int seconds);
    /// Hides the digits too.
    void stop();

private:
    void show(int seconds);

    engine::BitmapLabel* label = nullptr;
    engine::BitmapLabel* warnLabel = nullptr;
    int digits = 1;
    int secondsLeft = 0;
    std::function<void(int)> onTick;
};
