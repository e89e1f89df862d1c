#include "engine/ui/MeshGraphic.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {

const UiMesh& MeshGraphic::Mesh() const {
    const Vector2 size = GetRectTransform().GetRect().Size();
    if (verticesDirty_ || !(size == builtSize_)) {
        mesh_.Clear();
        try {
            OnPopulateMesh(mesh_);
        } catch (const std::exception& e) {
            Log::Error("ui", std::string("mesh rebuild threw on ") + GetNode().Path() + ": " + e.what());
            mesh_.Clear();
        }
        verticesDirty_ = false;
        builtSize_ = size;
    }
    return mesh_;
}

void MeshGraphic::OnPopulateMesh(UiMesh& mesh) const {
    const Rect r = GetRectTransform().GetRect();
    const Color32 c = Color32::From(GetColor());
    mesh.AddQuad({{r.x, r.y, 0}, c, {0, 0}}, {{r.x, r.y + r.height, 0}, c, {0, 1}},
                 {{r.x + r.width, r.y + r.height, 0}, c, {1, 1}}, {{r.x + r.width, r.y, 0}, c, {1, 0}});
}

void MeshGraphic::FillDrawItem(DrawItem& item) const {
    item.kind = DrawKind::Mesh;
    item.mesh = Mesh();
    // The vertices carry their own colours (the graphic's tint is in them where it applies, a chart's
    // lines have their own): the item adds only the alpha of the canvas groups above.
    item.color = {1.0f, 1.0f, 1.0f, CanvasGroup::AlphaAt(GetNode())};
}

}  // namespace quillfen::engine
