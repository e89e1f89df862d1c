// The vertices and triangles of a custom UI graphic (charts), in the
// graphic's local space, with 8-bit colours. Mesh graphics fill one when the
// toolkit asks them to rebuild; the draw list carries it to the backend.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace quillfen::engine {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(Color c) {
        auto to8 = [](float v) {
            const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
            return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
        };
        return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
    }
    bool operator==(const Color32&) const = default;
};

struct UiVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
};

class UiMesh {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    // Test seam: the mesh tests count triangles.
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }

    void AddVert(const UiVertex& v) { vertices_.push_back(v); }
    // Indices must name vertices already added; others are ignored by the backend's check.
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(static_cast<std::uint32_t>(a));
        indices_.push_back(static_cast<std::uint32_t>(b));
        indices_.push_back(static_cast<std::uint32_t>(c));
    }
    // Four vertices A, B, C, D and the triangles (A, B, C) and (C, D, A).
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
        const int start = VertexCount();
        AddVert(a);
        AddVert(b);
        AddVert(c);
        AddVert(d);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    const std::vector<UiVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace quillfen::engine
