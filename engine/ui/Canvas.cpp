#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"

namespace quillfen::engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void CollectGraphics(const Node& n, const Canvas& canvas, bool isStart, std::vector<Canvas::GraphicEntry>& out) {
    if (n.IsDestroyed() || !n.ActiveSelf()) return;
    if (!isStart) {
        const Canvas* nested = n.GetComponent<Canvas>();
        // A nested canvas with its own order is drawn in its own turn.
        if (nested && nested->Enabled() && nested->IsSortingRoot()) return;
    }
    for (const auto& c : n.Components()) {
        if (c->IsDestroyed()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->Enabled()) out.push_back({g, &canvas, 0});
    }
    for (const auto& child : n.Children()) CollectGraphics(*child, canvas, false, out);
}
}  // namespace

std::shared_ptr<Component> Canvas::Clone() const {
    auto c = std::make_shared<Canvas>();
    c->sortingOrder_ = sortingOrder_;
    c->overrideSorting_ = overrideSorting_;
    return c;
}

Canvas::~Canvas() {
    OnDisable();
}

void Canvas::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

bool Canvas::IsRootCanvas() const {
    for (const Node* n = GetNode().Parent(); n; n = n->Parent()) {
        if (const Canvas* c = n->GetComponent<Canvas>(); c && c->Enabled()) return false;
    }
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    for (Node* n = GetNode().Parent(); n; n = n->Parent()) {
        if (Canvas* c = n->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    }
    return root;
}

const Canvas* Canvas::SortingCanvas() const {
    for (const Node* n = &GetNode(); n; n = n->Parent()) {
        const Canvas* c = n->GetComponent<Canvas>();
        if (c && c->Enabled() && c->IsSortingRoot()) return c;
    }
    return this;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    const float s = root->GetNode().LocalScale().x;
    return s > 0.0f ? s : 1.0f;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    // Asked a few times every frame: one allocation, not one per doubling.
    out.reserve(Registry().size());
    for (Canvas* c : Registry()) {
        if (c->IsActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

std::vector<int> Canvas::HierarchyKey(const Node& node) {
    std::vector<int> key;
    for (const Node* n = &node; n; n = n->Parent()) key.push_back(n->SiblingIndex());
    std::reverse(key.begin(), key.end());
    return key;
}

std::vector<Canvas*> Canvas::SortingRootsInDrawOrder() {
    struct Keyed {
        Canvas* canvas;
        std::vector<int> key;
    };
    std::vector<Keyed> roots;
    for (Canvas* c : ActiveCanvases()) {
        if (c->IsSortingRoot()) roots.push_back({c, HierarchyKey(c->GetNode())});
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Keyed& a, const Keyed& b) {
        if (a.canvas->sortingOrder_ != b.canvas->sortingOrder_)
            return a.canvas->sortingOrder_ < b.canvas->sortingOrder_;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    for (const Keyed& k : roots) out.push_back(k.canvas);
    return out;
}

std::vector<Canvas::GraphicEntry> Canvas::GraphicsInDrawOrder() {
    std::vector<GraphicEntry> out;
    for (Canvas* c : SortingRootsInDrawOrder()) CollectGraphics(c->GetNode(), *c, true, out);
    for (std::size_t i = 0; i < out.size(); ++i) out[i].depth = static_cast<int>(i);
    return out;
}

std::vector<Canvas*> Canvas::CanvasesInSubtree(const Node& root, bool includeInactive) {
    std::vector<Canvas*> out;
    if (!includeInactive && !root.ActiveInHierarchy()) return out;
    for (Canvas* c : root.GetComponents<Canvas>()) out.push_back(c);
    for (const auto& child : root.Children()) {
        if (!includeInactive && !child->ActiveSelf()) continue;
        for (Canvas* c : CanvasesInSubtree(*child, includeInactive)) out.push_back(c);
    }
    return out;
}

void Canvas::RebaseSortingOrders(Canvas& own, const std::vector<ComponentRef<Canvas>>& canvases, int value) {
    const int old = own.sortingOrder_;
    for (const ComponentRef<Canvas>& ref : canvases) {
        Canvas* c = ref.Get();
        if (!c || c == &own) continue;
        c->sortingOrder_ = value + (c->sortingOrder_ - old);
    }
    own.sortingOrder_ = value;
}

void Canvas::ApplyRootGeometry() {
    const Vector2 screen = ScreenSize::Get();
    float scale = 1.0f;
    // The first enabled scaler, found by its name before the cast (every frame, on every root canvas: a failed
    // cast per other component cost more than the rest of the geometry).
    for (const auto& c : GetNode().Components()) {
        if (c->IsDestroyed() || c->TypeName() != "CanvasScaler") continue;
        const auto* s = dynamic_cast<const CanvasScaler*>(c.get());
        if (s && s->Enabled()) {
            scale = s->ComputeScaleFactor(screen);
            break;
        }
    }
    if (!(scale > 0.0f)) scale = 1.0f;
    RectTransform& rt = *GetNode().GetComponent<RectTransform>();
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetSizeDelta(screen / scale);
    GetNode().SetLocalScale({scale, scale, scale});
    GetNode().SetRotation(Quaternion::Identity());
    GetNode().SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    rt.Resolve();
}

void Canvas::UpdateCanvases() {
    for (Canvas* c : ActiveCanvases()) {
        if (!c->IsRootCanvas()) continue;
        if (!c->GetNode().GetComponent<RectTransform>()) c->GetNode().AddComponent<RectTransform>();
        c->ApplyRootGeometry();
        LayoutRebuilder::ForceRebuildLayoutImmediate(c->GetNode());
    }
    // The places the layout or anything since moved, under every canvas at once.
    RectTransform::ResolveDuePlaces();
}

}  // namespace quillfen::engine
