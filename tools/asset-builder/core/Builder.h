#pragma once

#include "core/Recipe.h"

namespace art {

/// Runs the recipes whose sources or code changed since the last run, on every core.
class Builder {
public:
    Builder(std::filesystem::path projectRoot, std::filesystem::path outputRoot);

    /// `code` names the folders of the asset builder that decide what these recipes make.
    void add(Recipes recipes, const std::vector<std::string>& code);
    /// Makes what is out of date and deletes what no recipe makes any more. False when a recipe failed.
    bool build();

private:
    struct Job {
        Recipe recipe;
        size_t codeHash;
        std::vector<std::string> products;
    };

    void run(Job& job) const;
    void removeLeftovers() const;

    std::filesystem::path projectRoot;
    std::filesystem::path outputRoot;
    std::vector<Job> jobs;
};

} // namespace art
