#include "engine/ui/DrawList.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace quillfen::engine {

std::vector<DrawItem> DrawList::Collect() {
    Canvas::UpdateCanvases();
    std::vector<DrawItem> items;
    for (const Canvas::GraphicEntry& e : Canvas::GraphicsInDrawOrder()) {
        const Graphic& g = *e.graphic;
        const Node& node = g.GetNode();
        Color color = g.GetColor();
        color.a *= CanvasGroup::AlphaAt(node);
        if (color.a <= 0.0f) continue;
        const RectTransform& rt = g.GetRectTransform();
        DrawItem item;
        item.node = const_cast<Node&>(node).Handle();
        item.sortingOrder = e.canvas->SortingOrder();
        item.depth = e.depth;
        item.localRect = rt.GetRect();
        const Vector3 o = node.TransformPoint({0, 0, 0});
        const Vector3 x = node.TransformPoint({1, 0, 0});
        const Vector3 y = node.TransformPoint({0, 1, 0});
        item.origin = {o.x, o.y};
        item.axisX = {x.x - o.x, x.y - o.y};
        item.axisY = {y.x - o.x, y.y - o.y};
        const auto corners = rt.GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i) item.corners[i] = {corners[i].x, corners[i].y};
        item.color = color;
        item.clip = Graphic::ClipRectAt(node);
        if (const auto& m = g.GetMaterial()) item.material = m->Name();
        try {
            g.FillDrawItem(item);
        } catch (const std::exception& ex) {
            Log::Error("ui", std::string("draw item of ") + node.Path() + " threw: " + ex.what());
            continue;
        }
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace quillfen::engine
