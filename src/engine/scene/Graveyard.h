#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace engine {

/// Keeps removed nodes until the dispatch is over, since their own code may still be running.
class Graveyard : public Service<Graveyard> {
public:
    ~Graveyard() { sweep(); }

    void bury(Ref<Node> node) { nodes.push_back(std::move(node)); }

    void sweep() {
        // A destructor may bury more.
        while (!nodes.empty()) {
            const Ref<Node> last = std::move(nodes.back());
            nodes.pop_back();
        }
    }

private:
    std::vector<Ref<Node>> nodes;
};

} // namespace engine
