#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/UiNodeSlots.h"

namespace quillfen::engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The graphics under a sorting canvas, depth first in the order they draw. The walk goes only down the paths
// that lead to a graphic (UiNodeSlots::kDrawWalk) and finds a node's own graphics by their slot, with no cast: a
// node's count is its own graphics' and those of its children that count (active, not gone), so once the
// children visited hold all of it the rest hold none. A nested canvas that draws in its own turn is passed by,
// but its count is taken off all the same. The walk reads the lists by index, as it changes no tree.
struct GraphicWalk {
    const Canvas& canvas;
    std::vector<Canvas::GraphicEntry>& out;
    // The nodes walked through and each graphic's place among them, when asked for.
    std::vector<Canvas::WalkedNode>* walked;
    std::vector<int>* graphicAt;

    void Visit(const Node& n, bool isStart, int above) const {
        if (n.IsDestroyed() || !n.ActiveSelf() || n.WalkCount(UiNodeSlots::kDrawWalk) == 0) return;
        if (!isStart) {
            const Canvas* nested = n.GetComponent<Canvas>();
            // A nested canvas with its own order is drawn in its own turn.
            if (nested && nested->Enabled() && nested->IsSortingRoot()) return;
        }
        int at = -1;
        if (walked) {
            at = static_cast<int>(walked->size());
            walked->push_back({&n, above});
        }
        const int own = n.OwnWalkCount(UiNodeSlots::kDrawWalk);
        // Nearly every node with a graphic has one: the first live one it keeps, when that one is enabled.
        Component* first = own == 1 ? n.KeptComponent(UiNodeSlots::kGraphic) : nullptr;
        if (first && first->Enabled()) {
            out.push_back({static_cast<Graphic*>(first), &canvas, 0});
            if (graphicAt) graphicAt->push_back(at);
        } else if (own > 0) {
            const auto& components = n.Components();
            for (std::size_t i = 0; i < components.size(); ++i) {
                Component& c = *components[i];
                if (c.IsDestroyed() || c.KeptSlot() != UiNodeSlots::kGraphic || !c.Enabled()) continue;
                out.push_back({static_cast<Graphic*>(&c), &canvas, 0});
                if (graphicAt) graphicAt->push_back(at);
            }
        }
        int left = n.WalkCount(UiNodeSlots::kDrawWalk) - own;
        for (std::size_t i = 0; i < n.ChildCount() && left > 0; ++i) {
            const Node& child = *n.Child(i);
            if (!child.ActiveSelf()) continue;
            left -= child.WalkCount(UiNodeSlots::kDrawWalk);
            Visit(child, false, at);
        }
    }
};

// Every sorting canvas's graphics, one canvas after the other in draw order, with their depths.
void CollectInDrawOrder(std::vector<Canvas::GraphicEntry>& out, std::vector<Canvas::WalkedNode>* walked,
                        std::vector<int>* graphicAt) {
    std::vector<const Node*> chain;
    for (Canvas* c : Canvas::SortingRootsInDrawOrder()) {
        const Node& start = c->GetNode();
        int above = -1;
        if (walked) {
            // The nodes above the canvas, from the top of its scene down: their groups, masks and places
            // bear on its graphics too.
            chain.clear();
            for (const Node* n = start.Parent(); n; n = n->Parent()) chain.push_back(n);
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                walked->push_back({*it, above});
                above = static_cast<int>(walked->size()) - 1;
            }
        }
        GraphicWalk{*c, out, walked, graphicAt}.Visit(start, true, above);
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i].depth = static_cast<int>(i);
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

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> out;
    // Asked a few times every frame: one allocation, not one per doubling.
    out.reserve(Registry().size());
    for (Canvas* c : Registry()) {
        if (c->IsActiveAndEnabled()) out.push_back(c);
    }
    return out;
}

void Canvas::AppendHierarchyKey(const Node& node, std::vector<int>& key) {
    const std::size_t from = key.size();
    for (const Node* n = &node; n; n = n->Parent()) key.push_back(n->SiblingIndex());
    std::reverse(key.begin() + static_cast<std::ptrdiff_t>(from), key.end());
}

std::vector<Canvas*> Canvas::SortingRootsInDrawOrder() {
    // Asked every frame: the hierarchy keys go into one list, read in place, not a list for each canvas.
    struct Keyed {
        Canvas* canvas;
        std::size_t from, to;  // the key's place in `keys`
    };
    std::vector<Keyed> roots;
    std::vector<int> keys;
    for (Canvas* c : ActiveCanvases()) {
        if (!c->IsSortingRoot()) continue;
        const std::size_t from = keys.size();
        AppendHierarchyKey(c->GetNode(), keys);
        roots.push_back({c, from, keys.size()});
    }
    const auto key = [&keys](std::size_t at) { return keys.begin() + static_cast<std::ptrdiff_t>(at); };
    std::stable_sort(roots.begin(), roots.end(), [&](const Keyed& a, const Keyed& b) {
        if (a.canvas->sortingOrder_ != b.canvas->sortingOrder_)
            return a.canvas->sortingOrder_ < b.canvas->sortingOrder_;
        return std::lexicographical_compare(key(a.from), key(a.to), key(b.from), key(b.to));
    });
    std::vector<Canvas*> out;
    out.reserve(roots.size());
    for (const Keyed& k : roots) out.push_back(k.canvas);
    return out;
}

std::vector<Canvas::GraphicEntry> Canvas::GraphicsInDrawOrder() {
    std::vector<GraphicEntry> out;
    CollectInDrawOrder(out, nullptr, nullptr);
    return out;
}

void Canvas::GraphicsInDrawOrder(std::vector<GraphicEntry>& graphics, std::vector<WalkedNode>& walked,
                                 std::vector<int>& graphicAt) {
    graphics.clear();
    walked.clear();
    graphicAt.clear();
    CollectInDrawOrder(graphics, &walked, &graphicAt);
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
