#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

/// An empty directory that lasts as long as a test.
struct ScratchDirectory {
    ScratchDirectory() {
        std::string pattern = testing::TempDir() + "tessmark-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};
