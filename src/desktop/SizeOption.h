#pragma once

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <sstream>

namespace desktop {

/// Adds `--size WxH` to a host's command line. The values that are there are the default.
inline void addSizeOption(CLI::App& commandLine, int& width, int& height) {
    static constexpr int kSmallest = 64;
    static constexpr int kLargest = 8192;
    const auto parse = [&width, &height](const std::string& text) {
        std::istringstream in(text);
        char cross = 0;
        if (!(in >> width >> cross >> height) || !in.eof() || cross != 'x' || std::min(width, height) < kSmallest ||
            std::max(width, height) > kLargest)
            throw CLI::ValidationError("--size", fmt::format("write WxH, each from {} to {}", kSmallest, kLargest));
    };
    commandLine.add_option_function<std::string>("--size", parse, "The frame in pixels")
        ->option_text(fmt::format("WxH [{}x{}]", width, height));
}

} // namespace desktop
