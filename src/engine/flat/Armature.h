#pragma once

#include "engine/flat/ArmatureClip.h"
#include "engine/scene/Node.h"

namespace engine {

/// Pictures moved by key frames, from an .ExportJson file.
class Armature : public Node {
public:
    bool init(std::string_view path);

    /// Plays with the file's own timing and looping.
    void play(std::string_view animation);

private:
    std::string file;
    ArmatureClips clips;
};

} // namespace engine
