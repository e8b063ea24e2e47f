#pragma once

#include <CLI/CLI.hpp>

#include <array>

namespace desktop {

/// Adds `--size WxH` to a host's command line. The values that are there are the default.
inline void addSizeOption(CLI::App& commandLine, int& width, int& height) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 8192;
    const auto store = [&width, &height](const std::array<int, 2>& size) {
        width = size[0];
        height = size[1];
    };
    commandLine.add_option_function<std::array<int, 2>>("--size", store, "The frame in pixels")
        ->delimiter('x')
        ->check(CLI::Range(kSmallest, kLargest))
        ->option_text("WxH [" + std::to_string(width) + "x" + std::to_string(height) + "]");
}

} // namespace desktop
