/*
 * Shows a tall PNG through overlapping bands whose textures are held only near the visible area.
 * Each draw collects a finished background batch, drops distant textures, decodes on the spot what
 * is in sight and still missing, and then starts a batch for the neighbours. One cursor reads the
 * file forwards and is handed between the drawing thread and the batch, so only its holder can
 * read. The batch makes plain images; textures are made from them on the drawing thread. A fault
 * while reading ends in fail, which empties the poster.
 */
#include "engine/flat/Poster.h"

#include "engine/asset/AssetReading.h"
#include "engine/core/Geometry.h"
#include "engine/flat/Painting.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

constexpr int kRowsPerBand = 512;
/// Neighbouring bands share this many rows and each shows one of them, so that filtering leaves no seam.
constexpr int kSharedRows = 2;
/// Rows that lie before the wanted ones are read this many at a time, and thrown away.
constexpr int kSkippedRowsAtOnce = 64;
/// The last chunk of every whole PNG file.
constexpr std::string_view kPngEnd{"\0\0\0\0IEND\xae\x42\x60\x82", 12};

} // namespace

Image Poster::Cursor::read(std::string_view file, Rows rows, float scale) {
    // Only the last two rows are kept, so going back further means starting the file again. After
    // rows 0 to 512, a band from 510 continues; one from 500 restarts.
    if (!reader || rows.first < row - kSharedRows) {
        reader = std::make_unique<PngReader>(file);
        row = 0;
        lastRows.clear();
    }
    const std::size_t rowBytes = std::size_t(reader->getWidth()) * Image::kChannels;
    Image image{.width = reader->getWidth(), .height = rows.end - rows.first, .scale = scale};
    std::vector<std::uint8_t>& rgba = image.rgba;
    if (rows.first < row) {
        rgba.assign(lastRows.end() - std::ptrdiff_t((row - rows.first) * rowBytes), lastRows.end());
    } else if (rows.first > row) {
        std::vector<std::uint8_t> skipped(std::min(rows.first - row, kSkippedRowsAtOnce) * rowBytes);
        // The last chunk is shortened to end exactly at the wanted row: 100 rows are skipped as 64
        // and 36.
        for (; row < rows.first; row += int(skipped.size() / rowBytes)) {
            skipped.resize(std::min<std::size_t>(skipped.size(), (rows.first - row) * rowBytes));
            reader->read(skipped);
        }
    }
    const std::size_t kept = rgba.size();
    rgba.resize(image.height * rowBytes);
    reader->read(std::span(rgba).subspan(kept));
    // Only the new rows: the kept ones were premultiplied when first read, and doing it again
    // would darken them.
    premultiply(std::span(rgba).subspan(kept));
    row = rows.end;
    lastRows.assign(rgba.end() - std::ptrdiff_t(std::min(kSharedRows * rowBytes, rgba.size())), rgba.end());
    return image;
}

bool Poster::init(std::string_view path) {
    this->path = path;
    file = parseAsset(path, [](std::string content) {
        // Rows are read only as they come near, so a file cut short must be told by its end.
        demand(content.ends_with(kPngEnd), "it is cut short");
        return content;
    });
    setAnchorPoint(anchor::kCentre);
    if (file.empty())
        return true;
    try {
        const PngReader reader(file);
        const int height = reader.getHeight();
        scale = Image::scaleOf(reader.getDotsPerInch());
        for (int first = 0, end = 0; end < height; first = end - kSharedRows) {
            end = std::min(first + kRowsPerBand, height);
            // Inner edges leave out one shared row. For 1000 rows the bands hold 0 to 512 and 510
            // to 1000, and show 0 to 511 and 511 to 1000, so the parts meet without a gap.
            const int top = first == 0 ? 0 : first + kSharedRows / 2;
            const int bottom = end == height ? end : end - kSharedRows / 2;
            bands.push_back({.rows = {first, end},
                             .part = {0, (top - first) / scale, reader.getWidth() / scale, (bottom - top) / scale},
                             .top = top / scale});
        }
    } catch (const std::exception& complaint) {
        fail(complaint);
    }
    if (!bands.empty())
        setContentSize({bands.back().part.width, bands.back().top + bands.back().part.height});
    return true;
}

int Poster::countHeldBands() const {
    return int(std::ranges::count_if(bands, [](const Band& band) { return band.texture.has_value(); }));
}

Poster::Span Poster::bandsInSight(const Renderer& renderer) const {
    const std::optional<Rect> visible = renderer.getVisibleArea();
    if (!visible)
        return {0, bands.size()};
    Span sight{bands.size(), 0};
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const Band& band = bands[index];
        const float bottom = getContentSize().height - band.top - band.part.height;
        // Transformed, the box is the upright bounds of the band, so a turned poster may count a
        // band that is just out of sight, but misses none.
        const Box box = Box{.min = {0, bottom, 0}, .max = {band.part.width, bottom + band.part.height, 0}}.transformed(
            getWorldTransform());
        if (box.min.x < visible->x + visible->width && box.max.x > visible->x &&
            box.min.y < visible->y + visible->height && box.max.y > visible->y)
            sight = {std::min(sight.first, index), index + 1};
    }
    return sight.first < sight.end ? sight : Span{};
}

void Poster::collect(Span wanted, bool wait) {
    if (!batch.valid() || (!wait && batch.wait_for(std::chrono::seconds(0)) != std::future_status::ready))
        return;
    try {
        // Rethrows what went wrong on the other thread, and leaves the future invalid so that
        // another batch can start. The cursor comes back even if no image is wanted any more.
        Batch done = batch.get();
        cursor = std::move(done.cursor);
        for (const auto& [index, image] : done.images)
            if (wanted.contains(index) && !bands[index].texture)
                bands[index].texture.emplace(std::span(&image, 1));
    } catch (const std::exception& complaint) {
        fail(complaint);
    }
}

void Poster::startBatch(Span wanted) {
    std::vector<std::pair<std::size_t, Rows>> missing;
    for (std::size_t index = wanted.first; index < wanted.end; ++index)
        if (!bands[index].texture)
            missing.emplace_back(index, bands[index].rows);
    if (missing.empty() || batch.valid())
        return;
    // The cursor moves into the thread and is empty here until collect brings it back. Of the
    // poster itself the thread reads only file and scale, which stay unchanged after init.
    batch = std::async(std::launch::async, [this, missing = std::move(missing), held = std::move(cursor)]() mutable {
        Batch done{.cursor = std::move(held)};
        for (const auto& [index, rows] : missing)
            done.images.emplace_back(index, done.cursor.read(file, rows, scale));
        return done;
    });
}

// No batch is under way when this runs, so the cursor is here to be dropped. The next draw finds
// no bands.
void Poster::fail(const std::exception& complaint) {
    reportMissingAsset(path, complaint.what());
    bands.clear();
    cursor = {};
}

// The bands in sight are needed now; their neighbours are decoded on another thread, ready for a scroll.
void Poster::draw(Renderer& renderer) {
    const Span sight = bandsInSight(renderer);
    // One band more on each side, within bounds: 2 to 4 of 10 becomes 1 to 5. With nothing in
    // sight it stays empty, and every texture is dropped.
    const Span wanted = sight.first == sight.end ? sight
                                                 : Span{sight.first - std::min<std::size_t>(sight.first, 1),
                                                        std::min(sight.end + 1, bands.size())};
    collect(wanted, false);
    for (std::size_t index = 0; index < bands.size(); ++index)
        if (!wanted.contains(index))
            bands[index].texture.reset();

    for (std::size_t index = sight.first; index < sight.end && index < bands.size(); ++index) {
        if (bands[index].texture)
            continue;
        // A running batch holds the cursor and may be decoding this very band, so it must finish
        // before anything is read here.
        collect(wanted, true);
        if (bands.empty() || bands[index].texture)
            continue;
        try {
            const Image image = cursor.read(file, bands[index].rows, scale);
            bands[index].texture.emplace(std::span(&image, 1));
        } catch (const std::exception& complaint) {
            fail(complaint);
        }
    }
    if (!bands.empty())
        startBatch(wanted);

    // By now each band in sight has its texture, or fail has left no bands, so the texture can be
    // dereferenced.
    for (std::size_t index = sight.first; index < sight.end && index < bands.size(); ++index) {
        const auto& [rows, part, top, texture] = bands[index];
        const Rect area{0, getContentSize().height - top - part.height, part.width, part.height};
        const Quad quad = quadOf(*texture, part, area, tintOf(*this));
        renderer.drawQuads(*texture, kPremultiplied, getWorldTransform(), {&quad, 1});
    }
}

} // namespace engine
