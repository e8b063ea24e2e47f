/*
 * Cuts the brush font down with HarfBuzz's subsetter and writes the result as the game's font. The
 * characters to keep are gathered in one set from fixed ranges, the GB 2312 grid and the text of
 * the language file, so it does not matter how far these overlap. The recipe names the language
 * file as its source.
 */
#include "pictures/GameFont.h"

#include "pictures/Handle.h"
#include "pictures/Svg.h"

#include <glib.h>
#include <hb-ot.h>
#include <hb-subset.h>

#include <array>

namespace art {

namespace {

constexpr const char* kLanguageFile = "files/game_common/config/zh.json";

void addCharacters(hb_set_t* characters, const char* utf8) {
    for (; *utf8 != '\0'; utf8 = g_utf8_next_char(utf8))
        hb_set_add(characters, g_utf8_get_char(utf8));
}

/// GB 2312, the standard list of everyday characters and their punctuation, is a grid of two-byte codes with gaps.
void addEverydayChinese(hb_set_t* characters) {
    constexpr int kFirstByte = 0xA1;
    constexpr int kLastByte = 0xFE;
    for (int row = kFirstByte; row <= kLastByte; ++row) {
        // Each code is converted by itself, 94 * 94 of them. A gap makes g_convert fail and answer
        // null, and in one long conversion the first gap would stop everything after it.
        for (int column = kFirstByte; column <= kLastByte; ++column) {
            const std::array code{static_cast<char>(row), static_cast<char>(column)};
            const Handle<char, g_free> utf8(
                g_convert(code.data(), code.size(), "UTF-8", "GB2312", nullptr, nullptr, nullptr));
            if (utf8)
                addCharacters(characters, utf8.get());
        }
    }
}

void makeGameFont(Workshop& workshop) {
    const Handle<hb_subset_input_t, hb_subset_input_destroy> request(hb_subset_input_create_or_fail());
    // This set and the set of names belong to the request, so they are filled in place and not
    // released here.
    hb_set_t* characters = hb_subset_input_unicode_set(request.get());
    // Both ends of a range are included.
    hb_set_add_range(characters, U' ', U'\u00FF');
    hb_set_add_range(characters, U'\u2010', U'\u2027'); // dashes, quotation marks and dots
    addEverydayChinese(characters);
    // The raw JSON goes in, keys and punctuation included.
    addCharacters(characters, workshop.read(kLanguageFile).c_str());
    // The licence travels with the font, and reserves its name for the unaltered one.
    hb_set_t* names = hb_subset_input_set(request.get(), HB_SUBSET_SETS_NAME_ID);
    // The set comes filled with HarfBuzz's own choice of names, which has to go before the three
    // below are added.
    hb_set_clear(names);
    for (const auto name : {HB_OT_NAME_ID_COPYRIGHT, HB_OT_NAME_ID_LICENSE, HB_OT_NAME_ID_LICENSE_URL})
        hb_set_add(names, name);

    const Handle<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(brushFont().c_str()));
    const Handle<hb_face_t, hb_face_destroy> whole(hb_face_create(file.get(), 0));
    const Handle<hb_face_t, hb_face_destroy> subset(hb_subset_or_fail(whole.get(), request.get()));
    if (!subset)
        throw std::runtime_error("cannot cut the font down");
    const Handle<hb_blob_t, hb_blob_destroy> result(hb_face_reference_blob(subset.get()));
    unsigned size = 0;
    // The bytes belong to the blob, so they are written out while its handle is still alive.
    const char* bytes = hb_blob_get_data(result.get(), &size);
    workshop.write("font/game.ttf", {bytes, size});
}

} // namespace

Recipe gameFontRecipe() {
    return {.name = "game-font", .sources = {kLanguageFile}, .make = makeGameFont};
}

} // namespace art
