#include "models/Isosurface.h"
#include "models/hand/Hand.h"
#include "models/hand/Skeleton.h"

#include <algorithm>
#include <numeric>

namespace art::hand {

namespace {

using glm::smoothstep;

/// As coarse as leaves the fingers round: eight hands are drawn at once when the tiles are laid down.
constexpr float kCellSize = 0.55f;
constexpr float kFar = 100;

/// A capsule that tapers from one end to the other.
struct Limb {
    vec3 from;
    vec3 to;
    float fromRadius;
    float toRadius;

    float distanceTo(vec3 point) const {
        const float along = glm::clamp(dot(point - from, to - from) / dot(to - from, to - from), 0.0f, 1.0f);
        return distance(point, mix(from, to, along)) - glm::mix(fromRadius, toRadius, along);
    }
};

/// The union of two solids, with a fillet of the given width.
float blend(float a, float b, float width) {
    const float overlap = std::max(width - std::abs(a - b), 0.0f) / width;
    return std::min(a, b) - overlap * overlap * width / 4;
}

/// The hand at rest, as limbs that melt into one another.
class Flesh {
public:
    Flesh() {
        for (const Digit digit : kDigits) {
            const auto chain = chainOf(digit, kRestBends[digit]);
            const auto& radii = kAnatomy[digit].radii;
            for (int bone = 0; bone < kBonesPerDigit; ++bone)
                digits[digit][bone] = {chain[bone][3], chain[bone + 1][3], radii[bone], radii[bone + 1]};
            const vec3 root = kAnatomy[digit].root;
            if (digit != Thumb)
                palm.push_back({{root.x * 0.42f, root.y * 0.4f, -1.6f}, root + vec3(0, -0.08f, 0.3f), 1.15f, radii[0]});
        }
        palm.push_back({{1.15f, -0.6f, -2.4f}, {2.5f, -0.6f, -5.8f}, 1.15f, 1.0f});   // the heel of the hand
        palm.push_back({{-2.1f, -0.45f, -9.2f}, {2.4f, -0.6f, -8.4f}, 0.72f, 0.62f}); // the pads below the fingers
        web = {mix(digits[Thumb][0].from, digits[Thumb][0].to, 0.8f), {-2.3f, -0.2f, -6.4f}, 0.9f, 0.85f};
    }

    float operator()(vec3 point) const {
        const float body = blend(palmDistance(point), wristDistance(point), 0.7f);
        const float thumb = blend(digitDistance(Thumb, point), web.distanceTo(point), 0.8f);
        // The fingers melt into the palm but not into one another.
        float fingers = kFar;
        for (const Digit digit : {Index, Middle, Ring, Little})
            fingers = std::min(fingers, digitDistance(digit, point));
        return blend(blend(body, thumb, 0.9f), fingers, 0.35f);
    }

    /// How strongly each joint pulls at a point of the skin.
    std::array<float, kJointCount> pullsAt(vec3 point) const {
        const auto pull = [](float distance, float reach) { return std::exp(-distance / reach); };
        std::array<float, kJointCount> pulls{};
        const float body = pull(std::min(palmDistance(point) + 0.1f, wristDistance(point)), 0.22f);
        pulls[kForearm] = body * smoothstep(-1.8f, 2.2f, point.z);
        pulls[kWrist] = body - pulls[kForearm];
        for (const Digit digit : kDigits)
            for (int bone = 0; bone < kBonesPerDigit; ++bone)
                pulls[jointOf(digit, bone)] = pull(digits[digit][bone].distanceTo(point), 0.14f);
        pulls[jointOf(Thumb, 0)] = pull(digits[Thumb][0].distanceTo(point), 0.3f) * smoothstep(0.0f, 3.0f, -point.z);
        return pulls;
    }

    /// Skin is rosier over the knuckles and at the fingertips.
    float blushAt(vec3 point) const {
        float blush = 0;
        for (const auto& digit : digits) {
            blush += 0.9f * smoothstep(1.9f, 0.5f, distance(point, digit.back().to));
            for (const Limb& bone : digit)
                blush += 0.4f * smoothstep(1.1f, 0.2f, distance(point, bone.from + vec3(0, bone.fromRadius, -0.2f)));
        }
        return std::min(blush, 1.0f);
    }

private:
    float digitDistance(Digit digit, vec3 point) const {
        float nearest = kFar;
        for (const Limb& bone : digits[digit])
            nearest = blend(nearest, bone.distanceTo(point), 0.12f);
        return nearest;
    }

    float palmDistance(vec3 point) const {
        float nearest = kFar;
        for (const Limb& limb : palm)
            nearest = blend(nearest, limb.distanceTo(point), 0.7f);
        return nearest;
    }

    static float wristDistance(vec3 point) {
        constexpr Limb kCore{{0, -0.1f, 0.2f}, {0, -0.1f, 9}, 1.62f, 2.0f};
        constexpr float kBreadth = 1.42f;
        return kCore.distanceTo({point.x / kBreadth, point.y, point.z});
    }

    std::array<std::array<Limb, kBonesPerDigit>, kDigits.size()> digits{};
    std::vector<Limb> palm;
    Limb web{};
};

/// Gives a vertex to the four joints that pull hardest.
void weigh(Vertex& vertex, const std::array<float, kJointCount>& pulls) {
    std::array<uint8_t, kJointCount> joints{};
    std::iota(joints.begin(), joints.end(), 0);
    std::ranges::stable_sort(joints, [&](int a, int b) { return pulls[a] > pulls[b]; });
    for (int i = 0; i < 4 && pulls[joints[i]] > 0.02f * pulls[joints[0]]; ++i) {
        vertex.joints[i] = joints[i];
        vertex.weights[i] = pulls[joints[i]];
    }
    vertex.weights /= dot(vertex.weights, vec4(1));
}

/// How much of the sky a point of the skin sees, from 0 to 1.
float opennessAt(const Field& field, const Vertex& vertex) {
    float openness = 1;
    for (const float height : {0.4f, 0.9f, 1.6f})
        openness -= 0.24f * std::max(0.0f, 1 - field(vertex.position + vertex.normal * height) / height);
    return std::max(openness, 0.0f);
}

/// Light that has passed through skin is red, so its shadows are warm.
vec3 skinColor(float light, float blush) {
    constexpr vec3 kShadow{0.6f, 0.35f, 0.27f};
    constexpr vec3 kHalfLight{0.88f, 0.62f, 0.49f};
    constexpr vec3 kLit{1.0f, 0.84f, 0.71f};
    constexpr vec3 kBlush{1.0f, 0.89f, 0.89f};
    const vec3 color = light < 0.5f ? mix(kShadow, kHalfLight, 2 * light) : mix(kHalfLight, kLit, 2 * light - 1);
    return color * mix(vec3(1), kBlush, blush);
}

float lightOn(vec3 normal) {
    return std::pow(glm::clamp(0.5f + 0.5f * dot(normal, kTowardLight), 0.0f, 1.0f), 1.8f);
}

/// An oval shell on the back of a digit's last bone.
Mesh nail(const Field& field, Digit digit) {
    constexpr vec3 kPink{1.0f, 0.76f, 0.74f};
    constexpr vec3 kFreeEdge{1.0f, 0.95f, 0.9f};
    constexpr vec3 kCuticle{0.86f, 0.54f, 0.48f};
    const mat4 tip = chainOf(digit, kRestBends[digit]).back();
    const float radius = kAnatomy[digit].radii.back();
    const auto vertexAt = [&](vec2 spot, float lift, vec3 color) {
        const vec3 local = vec3(spot.x * 0.78f, 0.85f, -0.35f + (0.7f - spot.y) * 1.15f) * radius;
        const vec3 onSkin = ontoSurface(field, tip * vec4(local, 1));
        const vec3 normal = normalAt(field, onSkin);
        return Vertex{.position = onSkin + normal * lift,
                      .normal = normal,
                      .color = {color * (0.8f + 0.2f * lightOn(normal)), 1},
                      .joints = {jointOf(digit, kBonesPerDigit - 1), 0, 0, 0},
                      .weights = {1, 0, 0, 0}};
    };
    std::array<art::Ring, 3> rings;
    for (const auto& point : roundedOutline(vec2(1), 0.8f, 4)) {
        const float free = smoothstep(0.6f, 1.0f, point.position.y);
        rings[0].push_back(vertexAt(point.position * 0.3f, 0.07f, mix(kPink, kFreeEdge, 0.45f)));
        rings[1].push_back(vertexAt(point.position * 0.82f, 0.06f + 0.04f * free, kPink));
        rings[2].push_back(vertexAt(point.position, 0.01f + 0.13f * free, mix(kCuticle, kFreeEdge, free)));
    }
    Mesh mesh;
    mesh.addPolygon(rings.front());
    mesh.addLoft(rings);
    return mesh;
}

} // namespace

Mesh skin() {
    // The wrist is left open where the cuff hides it.
    constexpr float kCuffAt = 3.6f;
    const Flesh flesh;
    const Field field = flesh;
    Mesh mesh = isosurface(field, {-10, -8, -20}, {9, 4, kCuffAt + 1.2f}, kCellSize);
    for (Vertex& vertex : mesh.vertices) {
        const float cuffShadow = 1 - 0.6f * smoothstep(kCuffAt - 2, kCuffAt + 0.4f, vertex.position.z);
        const float light = lightOn(vertex.normal) * opennessAt(field, vertex) * cuffShadow;
        vertex.color = {skinColor(light, flesh.blushAt(vertex.position)), 1};
        weigh(vertex, flesh.pullsAt(vertex.position));
    }
    for (const Digit digit : kDigits)
        mesh.add(nail(field, digit));
    return mesh;
}

} // namespace art::hand
