/*
 * Builds the table's fixed lighting from a constant table: each lamp becomes a holder node with
 * the light as its child. The holder carries place and direction, while the light's flag picks the
 * group of objects it reaches.
 */
#include "table/TableLights.h"

#include "engine/space/Light.h"
#include "table/TableFrame.h"

using namespace engine;

namespace {

/// A light inside a holder that gives it its place.
struct Lamp {
    Light::Settings light;
    Vec3 holderPosition{0};
    Vec3 holderRotation{0};
};

using enum Light::Kind;
using namespace LightGroup;

constexpr Lamp kLamps[] = {
    {{Directional, kTiles, 0.85f}, {0, 100, 100}, {140, 0, 0}},
    {{Directional, kSpare, 1.1f}, {0, 85.45f, -8}, {90, 0, 0}},
    {{Directional, kLocalTiles, 1.15f}, {0, 100, 100}, {140, 0, 0}},
    {{Directional, kDiscards, 0.8f}, {0, 100, 0}, {90, 0, 0}},
    {{Ambient, kTiles, 0.4f}},
    {{Ambient, kLocalTiles, 0.45f}},
    {{Ambient, kDiscards, 0.4f}},
    {{Ambient, kFurniture, 1.2f}},
    {{Ambient, kHands, 1.0f}},
    {{.kind = Spot, .flag = kLocalTiles, .intensity = 0.8f, .range = 100, .outerAngle = 10},
     {-100, 15, 100},
     {0, -180, 0}},
};

} // namespace

bool TableLights::init() {
    for (const Lamp& lamp : kLamps) {
        Node& holder = add(create<Node>()).at(lamp.holderPosition).turned(lamp.holderRotation);
        // This half turn is applied inside the holder, so it adds to the holder's own rotation.
        holder.add(create<Light>(lamp.light)).turned(0, -180, 0);
    }
    return true;
}
