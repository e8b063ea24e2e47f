#pragma once

#include "engine/space/Model.h"

namespace engine {

/// Parses each model file once.
class ModelCache : public Service<ModelCache> {
public:
    /// Null, and reported, when the file is missing or malformed. The model lives as long as the cache.
    const Model* load(std::string_view path);
    /// Whether `load` has read that file before, and found it sound.
    bool has(std::string_view path) const;

private:
    std::map<std::string, std::optional<Model>, std::less<>> models;
};

} // namespace engine
