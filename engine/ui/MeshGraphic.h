// A graphic that builds its own vertices (radar charts and other shapes).
// Derived classes override OnPopulateMesh; the mesh is rebuilt when the
// graphic was marked dirty or its rectangle changed size, at the latest when
// the draw list collects it. The default fills the rectangle in the colour.
// Vertex colours are final: drawing adds only the canvas groups' alpha.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiMesh.h"

namespace quillfen::engine {

class MeshGraphic : public Graphic {
public:
    std::string_view TypeName() const override { return "MeshGraphic"; }

    // The current mesh, rebuilt first when it is out of date.
    const UiMesh& Mesh() const;
    void FillDrawItem(DrawItem& item) const override;

protected:
    // Fill `mesh` (already cleared) in local space.
    virtual void OnPopulateMesh(UiMesh& mesh) const;

private:
    mutable UiMesh mesh_;
    mutable Vector2 builtSize_{-1.0f, -1.0f};
};

}  // namespace quillfen::engine
