// Where a pixel lies against a triangle whose edges are all straight or at 45 degrees, so
// that every outline pixel GDI draws is a lattice point on an edge: the oracle of the
// controls that draw such triangles with Polygon.
#pragma once

namespace lattice {

struct Vertex {
    int x, y;
};

enum class Where { Outside, Edge, Inside };

inline long Cross(Vertex a, Vertex b, int x, int y) {
    return long(b.x - a.x) * (y - a.y) - long(b.y - a.y) * (x - a.x);
}

inline Where Classify(const Vertex (&t)[3], int x, int y) {
    long c[3];
    for (int i = 0; i < 3; ++i) c[i] = Cross(t[i], t[(i + 1) % 3], x, y);
    const bool someNeg = c[0] < 0 || c[1] < 0 || c[2] < 0;
    const bool somePos = c[0] > 0 || c[1] > 0 || c[2] > 0;
    if (someNeg && somePos) return Where::Outside;
    return (c[0] == 0 || c[1] == 0 || c[2] == 0) ? Where::Edge : Where::Inside;
}

}  // namespace lattice
