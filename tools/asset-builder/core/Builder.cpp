/*
 * Decides which recipes are out of date, runs them on several threads and deletes products that
 * have no recipe any more. `add` hashes the code behind a batch of recipes, and `run` continues
 * that hash over a recipe's sources and compares it with the stamp of the last success. The stamps
 * and the ledger of products lie in a folder next to the output, named after it with "-stamps"
 * appended. Leftovers are removed after all the threads have ended, and only if no recipe failed.
 */
#include "core/Builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <thread>

namespace art {

namespace fs = std::filesystem;

namespace {

// Takes in the relative path as well as the content, so renaming a file counts as a change. The
// multiplication makes the order matter, which is why the files must come sorted. A path that does
// not exist throws in `readFile`.
size_t hashOf(const fs::path& root, const std::vector<std::string>& paths, size_t hash) {
    for (const auto& path : paths)
        for (const auto& file : filesBelow(root / path))
            hash = hash * 31 + std::hash<std::string>{}(file.lexically_relative(root).string() + readFile(file));
    return hash;
}

/// What a recipe last made, and from what.
struct Stamp {
    size_t hash = 0;
    std::vector<std::string> products;

    // A missing file gives hash 0 and no products, which reads as never made. Products stand one
    // to a line, so their names cannot contain a line break.
    static Stamp load(const fs::path& path) {
        Stamp stamp;
        std::ifstream file(path);
        file >> stamp.hash >> std::ws;
        for (std::string line; std::getline(file, line);)
            stamp.products.push_back(line);
        return stamp;
    }

    void save(const fs::path& path) const {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << fmt::format("{}\n{}\n", hash, fmt::join(products, "\n"));
    }
};

} // namespace

Builder::Builder(fs::path projectRoot, fs::path outputRoot)
    : projectRoot(std::move(projectRoot)), outputRoot(std::move(outputRoot)) {}

void Builder::add(Recipes recipes, const std::vector<std::string>& code) {
    // Starts from 1 so that a batch without code folders does not get 0, the hash of a missing
    // stamp.
    const size_t codeHash = hashOf(projectRoot / "tools/asset-builder", code, 1);
    for (auto& recipe : recipes)
        jobs.push_back({.recipe = std::move(recipe), .codeHash = codeHash});
}

bool Builder::build() {
    fs::create_directories(outputRoot);
    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto work = [&] {
        // The shared counter gives each index to one thread. Each thread writes to its own job
        // alone and `jobs` does not grow meanwhile, so no lock is needed.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                run(jobs[i]);
            } catch (const std::exception& error) {
                // An exception that left the thread would end the program. Caught here, it fails
                // one recipe while the others go on.
                fmt::print(stderr, "asset-builder: {}: {}\n", jobs[i].recipe.name, error.what());
                succeeded = false;
            }
        }
    };
    {
        // hardware_concurrency() may answer 0. The block's end joins the threads, so `succeeded`
        // is final when it is read below.
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (auto& worker : workers)
            worker = std::jthread(work);
    }
    // A failed job has an empty product list, so its earlier products would look like leftovers.
    if (succeeded)
        removeLeftovers();
    return succeeded;
}

void Builder::run(Job& job) const {
    const fs::path sourceRoot = projectRoot / "assets";
    // Named after the recipe, so two recipes must not share a name.
    const fs::path stampPath = fs::path(outputRoot.string() + "-stamps") / (job.recipe.name + ".stamp");
    const size_t hash = hashOf(sourceRoot, job.recipe.sources, job.codeHash);

    Stamp stamp = Stamp::load(stampPath);
    const auto isThere = [&](const std::string& product) { return fs::exists(outputRoot / product); };
    if (stamp.hash != hash || !std::ranges::all_of(stamp.products, isThere)) {
        // The old stamp goes first. If `make` throws halfway, the next run finds no stamp and
        // starts again, even if the sources have returned to their former state.
        fs::remove(stampPath);
        Workshop workshop(sourceRoot, outputRoot);
        job.recipe.make(workshop);
        stamp = {hash, workshop.getProducts()};
        stamp.save(stampPath);
    }
    job.products = stamp.products;
}

void Builder::removeLeftovers() const {
    // Only files that an earlier run recorded are deleted, whatever else the output folder holds.
    const fs::path ledgerPath = outputRoot.string() + "-stamps/products";
    // For example, a recipe that made a.png last time and makes b.png now leaves a.png in the
    // ledger but not in this set, so a.png is deleted.
    std::set<std::string> products;
    for (const auto& job : jobs)
        products.insert(job.products.begin(), job.products.end());
    for (const auto& product : Stamp::load(ledgerPath).products)
        if (!products.contains(product))
            fs::remove(outputRoot / product);
    // Written last: if a deletion throws, the old ledger stays and the next run tries again.
    Stamp{.products = {products.begin(), products.end()}}.save(ledgerPath);
}

} // namespace art
