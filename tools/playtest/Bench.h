#pragma once

#include <string>
#include <vector>

namespace playtest {

/// One figure of each of a run of frames.
class Series {
public:
    void add(double value);
    /// The value that this fraction of the frames stay within; 0 with no frames.
    double percentile(double fraction) const;
    double median() const { return percentile(0.5); }
    double max() const { return percentile(1); }

private:
    std::vector<double> sorted;
};

/// What a run of drawn frames cost.
struct Bench {
    /// One line.
    std::string toJson() const;

    int frames = 0;
    /// The update and the scene's visit.
    Series logicMs;
    /// All of it, until the frame is drawn.
    Series frameMs;
    Series drawCalls;
    /// Of batch geometry.
    Series merges;
    /// In the update and the visit. After that, ours cannot be told from those of the GL driver.
    Series allocations;
};

} // namespace playtest
