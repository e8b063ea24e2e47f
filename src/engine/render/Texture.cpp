/*
 * Decodes image files into mipmap levels on the CPU, uploads them as textures and caches the
 * result by path and alpha meaning. Decoding touches no GL, so prefetch can run it on another
 * thread; load then collects those levels, or decodes on the spot, and uploads them on its own
 * thread, which needs the GL context. Handles are shared, and dropUnused uses their counts to tell
 * what may go.
 */
#include "engine/render/Texture.h"

#include "engine/core/MissingAssets.h"
#include "engine/platform/Files.h"

#include <GLES3/gl3.h>
#include <SDL_thread.h>

namespace engine {

namespace {

/// No levels when the file is malformed. Mesa could make the mipmaps, but only after compiling programs to do it.
std::vector<Image> decode(std::string_view file, Alpha alpha) {
    auto image = Image::decode(file);
    if (!image)
        return {};
    // Comes before the mipmaps, so that the smaller levels are made from premultiplied colours.
    // Data images keep their channels as they are.
    if (alpha == Alpha::Coverage)
        premultiply(image->rgba);
    return mipmapsOf(std::move(*image));
}

std::vector<Image> decodeFile(const std::string& path, Alpha alpha) {
    return decode(Files::get().read(path).value_or(""), alpha);
}

std::vector<Image> decodeOnOwnThread(const std::string& path) {
    std::vector<Image> levels = decodeFile(path, Alpha::Coverage);
    // SDL tidies up by itself only after the threads that it started.
    SDL_TLSCleanup();
    return levels;
}

TextureRef upload(std::span<const Image> levels) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // Checking the first level is enough, as it is the full-size image.
    if (levels.empty() || levels.front().width > largest || levels.front().height > largest)
        return nullptr;
    return std::make_shared<Texture>(levels);
}

} // namespace

Texture::Texture(std::span<const Image> levels) {
    const Image& whole = levels.front();
    scale = whole.scale;
    // Pixels divided by scale: an image 200 pixels wide at scale 2 is 100 design units wide.
    size = {whole.width / scale, whole.height / scale};

    bind(0);
    glTexStorage2D(GL_TEXTURE_2D, levels.size(), GL_RGBA8, whole.width, whole.height);
    for (int level = 0; const Image& image : levels)
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.rgba.data());
    // One level a fetch costs half of blending two, and the programs lean towards the sharper one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

void Texture::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

TextureRef decodeTexture(std::string_view file, Alpha alpha) {
    return upload(decode(file, alpha));
}

TextureRef TextureCache::load(std::string_view path, Alpha alpha) {
    auto& known = textures[alpha];
    if (const auto found = known.find(path); found != known.end())
        return found->second;

    // Prefetched levels were decoded as Coverage, so a Data load must not take them.
    const auto early = alpha == Alpha::Coverage ? prefetched.find(path) : prefetched.end();
    // get waits if the other thread is still decoding. Extracting the entry means that its levels
    // are used once and then freed.
    TextureRef texture = upload(early != prefetched.end() ? prefetched.extract(early).mapped().get()
                                                          : decodeFile(std::string(path), alpha));
    if (!texture)
        reportMissingAsset(path,
                           Files::get().exists(path) ? "not a whole PNG or JPEG image, or too large" : "not found");
    // A failure is stored too, as null, so later loads of that path answer null without reading or
    // reporting again.
    known.emplace(path, texture);
    return texture;
}

void TextureCache::prefetch(std::string_view path) {
    // The task gets its own copy of the path, since the caller's view may end before the thread
    // does.
    if (!textures[Alpha::Coverage].contains(path) && !prefetched.contains(path))
        prefetched.emplace(path, std::async(std::launch::async, decodeOnOwnThread, std::string(path)));
}

void TextureCache::dropUnused() {
    // Destroying a future from std::async waits for its thread, so this can block until unfinished
    // decoding ends.
    prefetched.clear();
    for (auto& [alpha, known] : textures)
        std::erase_if(known, [](const auto& entry) { return entry.second.use_count() == 1; });
}

const TextureRef& TextureCache::white() {
    if (!whiteTexel)
        whiteTexel = std::make_shared<Texture>(mipmapsOf({1, 1, {255, 255, 255, 255}}));
    return whiteTexel;
}

} // namespace engine
