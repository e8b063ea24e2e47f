#pragma once

#include "models/Mesh.h"

#include <initializer_list>

// Furniture is built as it stands in the world, with y up, and wears a drawing of itself as seen from above.
namespace art {

/// A square with round corners about the y axis; a circle when both sizes are equal.
struct Contour {
    float halfSize;
    float radius;
    float height;
    /// Darkens what lies in shadow.
    float light = 1;
};

/// The vertices of a contour, facing up.
Ring ringOf(const Contour& contour, int pointsPerCorner);
/// A surface through contours that are listed from the inside out, with light from above baked into its colours.
Mesh moulding(std::initializer_list<Contour> contours, int pointsPerCorner);
/// A level rectangle between two corners (x, z), showing a whole texture with its top toward -z.
Mesh slab(vec2 from, vec2 to, float height);
/// Projects a square drawing of the given width straight down on a mesh.
Mesh drapedFromAbove(Mesh mesh, float width, vec2 centre = vec2(0));
/// Carries a mesh from the world into the frame of the table's models, in which z is up.
Mesh inTableFrame(const Mesh& mesh, float originHeight = 0);

} // namespace art
