/*
 * Turns a field that is negative inside a shape into a closed net of quads. The field is sampled
 * on a regular grid; each cell that the surface passes through gets one vertex, and each cut grid
 * edge joins the vertices of the four cells round it. Every vertex is then pulled onto the real
 * surface, so a coarse grid still gives smooth shapes.
 */
#include "models/Isosurface.h"

namespace art {

namespace {

using glm::ivec3;

// The remainder lets callers ask for the next axes without a check: axis 2 plus 1 is x again.
ivec3 unit(int axis) {
    ivec3 step(0);
    step[axis % 3] = 1;
    return step;
}

class Net {
public:
    // The + 2 puts the last grid point beyond `high`: an extent of 10 with cells of 1 gives 12
    // points, the last at 11. The initialisers rely on the order of the members, as `distances`
    // needs `size` and `vertexOfCell` needs `distances`.
    Net(const Field& field, vec3 low, vec3 high, float cellSize)
        : field(field), low(low), cellSize(cellSize), size(ivec3((high - low) / cellSize) + 2),
          distances(static_cast<size_t>(size.x) * size.y * size.z), vertexOfCell(distances.size(), -1) {
        forEachPoint(0, [&](ivec3 point) { distances[indexOf(point)] = field(placeOf(point)); });
        // The margin leaves room for the neighbours that the quads look up on both sides. The box
        // must therefore leave space round the shape; where the surface reaches the outermost
        // layer, the mesh stays open.
        forEachPoint(1, [&](ivec3 point) {
            for (int axis = 0; axis < 3; ++axis)
                if (isInside(point) != isInside(point + unit(axis)))
                    addQuadAcross(point, axis);
        });
    }

    Mesh mesh;

private:
    void forEachPoint(int margin, const std::function<void(ivec3)>& visit) const {
        for (int z = margin; z < size.z - margin; ++z)
            for (int y = margin; y < size.y - margin; ++y)
                for (int x = margin; x < size.x - margin; ++x)
                    visit({x, y, z});
    }

    int indexOf(ivec3 point) const { return (point.z * size.y + point.y) * size.x + point.x; }
    vec3 placeOf(ivec3 point) const { return low + vec3(point) * cellSize; }
    bool isInside(ivec3 point) const { return distances[indexOf(point)] < 0; }

    /// The mean of the points at which the surface cuts a cell's edges.
    vec3 crossingOf(ivec3 cell) const {
        vec4 sum(0);
        for (int edge = 0; edge < 12; ++edge) {
            // Four edges for each axis, told apart by the two low bits. Edge 7 runs along y and
            // starts one step in z and one in x from the cell's corner.
            const int axis = edge / 4;
            const ivec3 from = cell + unit(axis + 1) * (edge % 2) + unit(axis + 2) * (edge / 2 % 2);
            const ivec3 to = from + unit(axis);
            // With -1 at one end and 3 at the other, the cut lies at -1 / (-1 - 3) = 0.25 of the
            // way.
            const float near = distances[indexOf(from)];
            if (isInside(from) != isInside(to))
                sum += vec4(mix(placeOf(from), placeOf(to), near / (near - distances[indexOf(to)])), 1);
        }
        // The fourth component has counted the cuts. It is at least 1, because this is called just
        // for cells that touch a cut edge.
        return vec3(sum) / sum.w;
    }

    int vertexOf(ivec3 cell) {
        int& vertex = vertexOfCell[indexOf(cell)];
        // Cells begin at -1, meaning no vertex yet. Sharing one vertex among the quads that meet
        // in a cell is what closes the net and keeps its shading smooth.
        if (vertex < 0) {
            vertex = static_cast<int>(mesh.vertices.size());
            const vec3 position = ontoSurface(field, crossingOf(cell));
            mesh.vertices.push_back({.position = position, .normal = normalAt(field, position)});
        }
        return vertex;
    }

    /// Joins the four cells round the edge that leads from a point along an axis.
    void addQuadAcross(ivec3 point, int axis) {
        const int a = vertexOf(point - unit(axis + 1) - unit(axis + 2));
        const int b = vertexOf(point - unit(axis + 2));
        const int c = vertexOf(point);
        const int d = vertexOf(point - unit(axis + 1));
        // a, b, c, d run anticlockwise when seen from the far end of the edge. That end is outside
        // if the point is inside; otherwise the order is reversed so that the quad still faces
        // outwards.
        if (isInside(point))
            mesh.addQuad(a, b, c, d);
        else
            mesh.addQuad(d, c, b, a);
    }

    // A reference, so the field must outlive the net. All the work happens in the constructor,
    // within the caller's expression.
    const Field& field;
    vec3 low;
    float cellSize;
    ivec3 size;
    std::vector<float> distances;
    std::vector<int> vertexOfCell;
};

} // namespace

vec3 normalAt(const Field& field, vec3 point) {
    vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        // A fixed distance, independent of the cell size, so details much finer than this are
        // smoothed over in the normals. The field must have a slope here, since a zero vector
        // cannot be normalised.
        const vec3 step = vec3(unit(axis)) * 0.08f;
        slope[axis] = field(point + step) - field(point - step);
    }
    return normalize(slope);
}

vec3 ontoSurface(const Field& field, vec3 point) {
    // Each step goes back by the field's value, which is exact for a true distance: 0.2 outside a
    // sphere moves in by 0.2. A field that grows twice as fast would jump from 0.1 outside to 0.1
    // inside and never settle.
    for (int i = 0; i < 3; ++i)
        point -= normalAt(field, point) * field(point);
    return point;
}

Mesh isosurface(const Field& field, vec3 low, vec3 high, float cellSize) {
    // Halving the cell size means about eight times as many samples.
    return Net(field, low, high, cellSize).mesh;
}

} // namespace art
