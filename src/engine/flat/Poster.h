#pragma once

#include "engine/render/PngReader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <future>
#include <memory>
#include <optional>

namespace engine {

/// A PNG picture that may be too tall for a texture, or too large to keep: it is cut into bands, and only those in
/// sight and their neighbours are held, decoded from the file as they come near. It is anchored at its centre, and is
/// for showing at its own size.
class Poster : public Node {
public:
    /// A file that is missing or malformed is reported, and leaves the poster empty. A fault deep in its rows is
    /// found only when they come near, and empties it then.
    bool init(std::string_view path);
    /// How many bands are held as textures.
    int countHeldBands() const;

private:
    /// Rows of the file, from the top.
    struct Rows {
        int first = 0;
        int end = 0;
    };
    struct Band {
        Rows rows;
        /// What is shown of the texture, and how far below the poster's top edge. In design units.
        Rect part;
        float top = 0;
        std::optional<Texture> texture;
    };
    /// A place in the file. It keeps the last rows that it read, premultiplied, for the band that shares them.
    struct Cursor {
        std::unique_ptr<PngReader> reader;
        int row = 0;
        std::vector<std::uint8_t> lastRows;

        /// Goes back to the top when the rows lie behind it. Throws when the file is malformed.
        Image read(std::string_view file, Rows rows, float scale);
    };
    /// What a decoding on another thread gives back.
    struct Batch {
        Cursor cursor;
        std::vector<std::pair<std::size_t, Image>> images;
    };
    /// Indices of bands, from `first` to before `end`.
    struct Span {
        std::size_t first = 0;
        std::size_t end = 0;

        bool contains(std::size_t index) const { return index >= first && index < end; }
    };

    void draw(Renderer& renderer) override;
    Span bandsInSight(const Renderer& renderer) const;
    /// Uploads the bands of a finished batch that are still wanted; with `wait`, of one that is under way too.
    void collect(Span wanted, bool wait);
    void startBatch(Span wanted);
    /// Reports the file, and lets go of it all.
    void fail(const std::exception& complaint);

    std::string path;
    std::string file;
    float scale = 1;
    std::vector<Band> bands;
    Cursor cursor;
    /// Holds the cursor while it runs. It reads `file`, so it comes after it.
    std::future<Batch> batch;
};

} // namespace engine
