#include "Catalogue.h"
#include "pictures/BitmapFont.h"
#include "pictures/GameFont.h"
#include "pictures/Studio.h"

#include <algorithm>
#include <set>

namespace art {

namespace fs = std::filesystem;

namespace {

/// `drawing` is a file below images/. A member of a family is named from the drawing's folder, or with a leading "/"
/// from the root of the assets.
Recipe imageRecipe(const fs::path& drawing) {
    const auto make = [drawing](Workshop& workshop) {
        const Studio studio(workshop.source(kDrawingKit));
        const fs::path folder = "/" / drawing.parent_path().lexically_relative("images");
        for (const auto& [name, bitmap] : studio.paintFile(workshop.source(drawing.string())))
            save(bitmap, workshop.output((folder / name).lexically_normal().relative_path().string()));
    };
    return {.name = drawing, .sources = {drawing, kDrawingKit}, .make = make};
}

/// `folder` lies below sheets/ and holds the drawings of one sheet's frames.
Recipe sheetRecipe(const fs::path& folder) {
    const auto make = [folder](Workshop& workshop) {
        const Studio studio(workshop.source(kDrawingKit));
        std::vector<Picture> frames;
        for (const auto& file : filesBelow(workshop.source(folder.string())))
            std::ranges::move(studio.paintFile(file), std::back_inserter(frames));
        const Sheet sheet = pack(frames);
        const std::string path = folder.lexically_relative("sheets");
        save(sheet.page, workshop.output(path + ".png"));
        workshop.write(path + ".plist", propertyList(sheet, folder.filename().string() + ".png"));
    };
    return {.name = folder, .sources = {folder, kDrawingKit}, .make = make};
}

/// `drawing` is a file below fonts/. Its fonts are named from the root of the assets.
Recipe fontRecipe(const fs::path& drawing) {
    const auto make = [drawing](Workshop& workshop) {
        const Studio studio(workshop.source(kDrawingKit));
        for (const BitmapFont& font : paintFonts(studio, workshop.read(drawing.string()))) {
            save(font.page, workshop.output(font.name + ".png"));
            workshop.write(font.name + ".fnt", font.description);
        }
    };
    return {.name = drawing, .sources = {drawing, kDrawingKit}, .make = make};
}

/// The drawings below one folder of assets/, as paths from assets/.
std::vector<fs::path> drawingsBelow(const fs::path& sourceRoot, std::string_view folder) {
    std::vector<fs::path> drawings;
    for (const auto& file : filesBelow(sourceRoot / folder))
        if (file.extension() == ".svg")
            drawings.push_back(file.lexically_relative(sourceRoot));
    return drawings;
}

} // namespace

Recipes pictureRecipes(const fs::path& sourceRoot) {
    Recipes recipes;
    // Sheets take longest, so they start first.
    std::set<fs::path> sheets;
    for (const auto& drawing : drawingsBelow(sourceRoot, "sheets"))
        if (sheets.insert(drawing.parent_path()).second)
            recipes.push_back(sheetRecipe(drawing.parent_path()));
    for (const auto& drawing : drawingsBelow(sourceRoot, "images"))
        recipes.push_back(imageRecipe(drawing));
    for (const auto& drawing : drawingsBelow(sourceRoot, "fonts"))
        recipes.push_back(fontRecipe(drawing));
    recipes.push_back(gameFontRecipe());
    return recipes;
}

} // namespace art
