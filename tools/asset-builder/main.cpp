/*
 * Reads the project and output folders from the command line, hands all recipes to one builder and
 * turns the result into an exit code. Each batch comes with the code folder that shapes it, so a
 * change to the sound code does not make the models again.
 */
#include "Catalogue.h"
#include "core/Builder.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

/// What lies in assets/files/ is already in the form that the game reads.
void copyFiles(art::Workshop& workshop) {
    const auto root = workshop.source("files");
    // The path below files/ is kept: assets/files/a/b.txt becomes the product a/b.txt.
    for (const auto& file : art::filesBelow(root))
        workshop.write(file.lexically_relative(root).string(), art::readFile(file));
}

} // namespace

int main(int argc, char** argv) try {
    std::filesystem::path project;
    std::filesystem::path output;
    CLI::App app("Makes the game's pictures, models and sounds from the sources in assets/.");
    app.add_option("project", project, "The project's root folder")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", output, "The folder that receives the assets")->required();
    // Returns from main by itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    art::Builder builder(project, output);
    builder.add(art::soundRecipes(), {"sound"});
    builder.add(art::modelRecipes(), {"models"});
    builder.add(art::pictureRecipes(project / "assets"), {"pictures"});
    // The bytes are copied unchanged, so no code folder is named, and a change in assets/files/ is
    // what brings it to run again.
    builder.add({{.name = "files", .sources = {"files"}, .make = copyFiles}}, {});
    return builder.build() ? 0 : 1;
} catch (const std::exception& error) {
    // Catches what fails outside a recipe, such as an unreadable code folder; `build` reports
    // recipe errors itself.
    fmt::print(stderr, "asset-builder: {}\n", error.what());
    return 1;
}
