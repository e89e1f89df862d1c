/*
 * Keeps raycasters registered with the event system while they are enabled, and turns a pointer
 * position into hits on graphics. A raycast walks the graphics of the shared draw order, drops
 * those that belong to another raycaster or fail a test, and appends the rest in that order
 * without sorting or clearing the results.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace quillfen::engine {

BaseRaycaster::~BaseRaycaster() {
    EventSystem::UnregisterRaycaster(this);
}
void BaseRaycaster::OnEnable() {
    EventSystem::RegisterRaycaster(this);
}
void BaseRaycaster::OnDisable() {
    EventSystem::UnregisterRaycaster(this);
}

std::shared_ptr<Component> GraphicRaycaster::Clone() const {
    auto c = std::make_shared<GraphicRaycaster>();
    c->ignoreReversed_ = ignoreReversed_;
    return c;
}

namespace {
// The nearest enabled raycaster at or above the node owns it. Disabled ones are skipped, so their
// graphics fall to the next raycaster up.
const GraphicRaycaster* OwningRaycaster(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent()) {
        for (const GraphicRaycaster* r : n->GetComponents<GraphicRaycaster>()) {
            if (r->Enabled()) return r;
        }
    }
    return nullptr;
}
}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    if (!GetNode().GetComponent<Canvas>()) return;
    const Vector2 p = data.position;
    for (const Canvas::GraphicEntry& e : Canvas::GraphicsInDrawOrder()) {
        const Graphic& g = *e.graphic;
        Node& n = g.GetNode();
        if (!g.RaycastTarget() || !g.IsActiveAndEnabled()) continue;
        if (OwningRaycaster(n) != this) continue;
        if (!CanvasGroup::BlocksRaycastsAt(n)) continue;
        if (const auto clip = Graphic::ClipRectAt(n); clip && !clip->Contains(p)) continue;
        // Edge-on counts as turned away: a graphic rotated 60 degrees gives 0.5 and stays, one at
        // 90 degrees gives 0 and is dropped.
        if (ignoreReversed_ && Vector3::Dot(n.Forward(), Vector3::Forward()) <= 0.0f) continue;
        if (!g.Raycast(p)) continue;
        RaycastResult r;
        r.node = n.Handle();
        r.module = this;
        r.depth = e.depth;
        r.sortingOrder = e.canvas->SortingOrder();
        r.sortOrderPriority = SortOrderPriority();
        r.screenPosition = p;
        r.worldPosition = {p.x, p.y, n.Position().z};
        results.push_back(std::move(r));
    }
}

}  // namespace quillfen::engine
