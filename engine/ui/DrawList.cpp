#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace quillfen::engine {

namespace {

// What one collection works out for a node the canvases' walk went through, once for every graphic below it.
struct Walked {
    const Node* node;
    int above;
    // The nearest node at or above with an alpha group, and with an enabled mask (-1: none): the nodes
    // between add nothing to a graphic's alpha or clip.
    int group;
    int mask;
    // Local to world without the place, as columns (x, y and z axes): a node's turn and scale times those
    // above it. A rectangle's place moves a node's position only, never these.
    Vector3 axes[3];
    // The rectangles of this node and of every node above it are placed.
    bool placed = false;
    // At or below a control drawn locked: its graphics take the disabled tint.
    bool locked = false;
    std::optional<float> alpha;             // a group node's CanvasGroup::AlphaAt
    std::optional<std::optional<Rect>> clip;  // a mask node's Graphic::ClipRectAt
    std::optional<Rect> maskRect;           // a mask node's mask's screen rectangle
};

class Collection {
public:
    explicit Collection(const std::vector<Canvas::WalkedNode>& walked) {
        Selectable::LockedNodes(lockedNodes_);
        nodes_.reserve(walked.size());
        for (const Canvas::WalkedNode& w : walked) Add(w);
    }

    const Walked& At(int i) const { return nodes_[static_cast<std::size_t>(i)]; }

    // CanvasGroup::AlphaAt of the node: the same groups multiplied in the same order, from the node up.
    float Alpha(int i) {
        const int at = At(i).group;
        if (at < 0) return 1.0f;
        Walked& w = nodes_[static_cast<std::size_t>(at)];
        if (!w.alpha) w.alpha = CanvasGroup::AlphaAt(*w.node);
        return *w.alpha;
    }

    // Graphic::ClipRectAt of the node, once its chain is placed: the same masks' rectangles intersected in the
    // same order, from the node up.
    std::optional<Rect> Clip(int i) {
        const int at = At(i).mask;
        if (at < 0) return std::nullopt;
        Walked& w = nodes_[static_cast<std::size_t>(at)];
        if (w.clip) return *w.clip;
        std::optional<Rect> clip;
        for (int m = at; m >= 0;) {
            Walked& mw = nodes_[static_cast<std::size_t>(m)];
            if (!mw.maskRect) mw.maskRect = mw.node->GetComponent<RectMask2D>()->ScreenRect();
            clip = clip ? Rect::Intersect(*clip, *mw.maskRect) : *mw.maskRect;
            m = mw.above >= 0 ? At(mw.above).mask : -1;
        }
        w.clip = clip;
        return clip;
    }

    // Places the rectangles of the node's chain from the top down, as RectTransform::ResolveChain does, but
    // each only once a collection: nothing a collection does between two graphics moves a rectangle.
    void Place(int i) {
        Walked& w = nodes_[static_cast<std::size_t>(i)];
        if (w.placed) return;
        if (w.above >= 0) Place(w.above);
        if (const RectTransform* rt = RectTransform::Of(w.node)) rt->Resolve();
        w.placed = true;
    }

private:
    void Add(const Canvas::WalkedNode& from) {
        Walked w{from.node, from.above, -1, -1, {}, false, false, {}, {}, {}};
        const Walked* up = from.above >= 0 ? &At(from.above) : nullptr;
        const Node& n = *from.node;
        w.locked = (up && up->locked) ||
                   std::find(lockedNodes_.begin(), lockedNodes_.end(), &n) != lockedNodes_.end();
        w.group = n.GetComponent<CanvasGroup>() ? static_cast<int>(nodes_.size()) : up ? up->group : -1;
        const RectMask2D* mask = n.GetComponent<RectMask2D>();
        w.mask = mask && mask->Enabled() ? static_cast<int>(nodes_.size()) : up ? up->mask : -1;
        const Vector3 s = n.LocalScale();
        const Quaternion q = n.LocalRotation();
        const bool turned = !(q == Quaternion::Identity());
        const Vector3 local[3] = {{s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}};
        for (int k = 0; k < 3; ++k) {
            const Vector3 v = turned ? q * local[k] : local[k];
            w.axes[k] = up ? up->axes[0] * v.x + up->axes[1] * v.y + up->axes[2] * v.z : v;
        }
        nodes_.push_back(w);
    }

    std::vector<Walked> nodes_;
    std::vector<const Node*> lockedNodes_;
};

}  // namespace

std::vector<DrawItem> DrawList::Collect() {
    Canvas::UpdateCanvases();
    std::vector<Canvas::GraphicEntry> graphics;
    std::vector<Canvas::WalkedNode> walked;
    std::vector<int> graphicAt;
    Canvas::GraphicsInDrawOrder(graphics, walked, graphicAt);
    Collection walk(walked);
    std::vector<DrawItem> items;
    items.reserve(graphics.size());
    for (std::size_t k = 0; k < graphics.size(); ++k) {
        const Canvas::GraphicEntry& e = graphics[k];
        const int at = graphicAt[k];
        const Graphic& g = *e.graphic;
        const Node& node = g.GetNode();
        Color color = g.GetColor();
        if (walk.At(at).locked) {
            const Color tint = Selectable::DisabledTint;
            color = Color{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
        }
        color.a *= walk.Alpha(at);
        if (color.a <= 0.0f) continue;
        const RectTransform& rt = g.GetRectTransform();
        // Filled where it stands in the list: a draw item is large, and moving one in costs as much as filling it.
        DrawItem& item = items.emplace_back();
        item.node = const_cast<Node&>(node).Handle();
        item.sortingOrder = e.canvas->SortingOrder();
        item.depth = e.depth;
        item.localRect = rt.GetRect();
        // The origin is the node's world position before its chain is placed, as TransformPoint of the local
        // origin gave it (the same steps from the node's place up; only a zero's sign may differ).
        const Vector3 o = node.Position();
        const Walked& w = walk.At(at);
        item.origin = {o.x, o.y};
        item.axisX = {w.axes[0].x, w.axes[0].y};
        item.axisY = {w.axes[1].x, w.axes[1].y};
        walk.Place(at);
        // Placing a rectangle moves only a node's position: the axes stand, the origin is read again.
        const Vector3 p = node.Position();
        const Rect r = rt.GetRect();
        const float xs[4] = {r.x, r.x, r.x + r.width, r.x + r.width};
        const float ys[4] = {r.y, r.y + r.height, r.y + r.height, r.y};
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector3 c = p + w.axes[0] * xs[i] + w.axes[1] * ys[i];
            item.corners[i] = {c.x, c.y};
        }
        item.color = color;
        item.clip = walk.Clip(at);
        if (const auto& m = g.GetMaterial()) item.material = m->Name();
        try {
            g.FillDrawItem(item);
        } catch (const std::exception& ex) {
            Log::Error("ui", std::string("draw item of ") + node.Path() + " threw: " + ex.what());
            items.pop_back();
        }
    }
    return items;
}

}  // namespace quillfen::engine
