// BattleInfoBase: the base of the floating widgets the battle info layer
// draws over roles (life bars, pop-up texts). It sits on the root of each
// widget template. The layer hands a widget its canvas rectangle, the scene
// object to follow and its data in Setup, calls OnUpdate once per rendered
// frame while the widget is not removed, and gives the object back to its
// pool at the first pass after the widget marked itself removed. A widget
// places itself and decides itself when it is done; it never destroys or
// pools itself.
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "battle/role/RoleEventKeys.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/WorldToCanvas.h"

namespace quillfen {

class BattleInfoBase : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "BattleInfoBase";

    // What the layer's pass over its widgets shares with each of them: its kept points over the roles and the
    // canvas rectangle they are for, with that rectangle read once for the pass (nothing a widget does in its
    // update moves the layer's rectangle: a widget writes its own node, its children and its sliders).
    struct Pass {
        WorldToCanvas::KeptPoints* points = nullptr;
        const engine::RectTransform* canvas = nullptr;
        engine::Rect area{};
        // A hold on that rectangle, to tell a widget's own canvas reference is to the same one without asking it.
        std::weak_ptr<const engine::Component> hold;
    };

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& /*references*/) override {}

    // Called again every time a pooled object is reused: overrides call the base
    // first and then reset everything they show from `data` (a pop-up's text, a
    // life bar's role).
    virtual void Setup(engine::RectTransform* canvasRect, engine::Node* target, const HudPayload& data);
    virtual void OnUpdate() {}
    // Marks the widget done; calling it again changes nothing.
    virtual void Remove() { removed = true; }

    bool IsRemoved() const { return removed; }
    engine::Node* Target() const { return target.Get(); }
    engine::RectTransform* CanvasRect() const { return canvasRect.Get(); }
    // The same during the layer's pass, read off the pass when canvasRect is to the pass's rectangle (which the
    // pass found there this frame): the same rectangle CanvasRect gives, without asking the reference.
    const engine::RectTransform* PassCanvasRect() const {
        if (pass_ && !canvasHold_.owner_before(pass_->hold) && !pass_->hold.owner_before(canvasHold_))
            return pass_->canvas;
        return canvasRect.Get();
    }
    // The layer's pass, for the OnUpdate it calls next (null after it).
    void UsePass(const Pass* pass) { pass_ = pass; }
    // Where the layer's kept points hold this widget's role: a hint the layer hands them with the role.
    std::uint32_t& PointHint() const { return pointHint_; }
    // What the widget covers around its own point: its rectangle and its children's (a pop-up's text stands
    // in a row above it, a bar's stars above the bar). Kept, and worked out again only when its rectangle or
    // something of its children changed (Node::ChildrenStamp).
    engine::Rect Extent() {
        const engine::Node& node = GetNode();
        const engine::RectTransform* own = engine::RectTransform::Of(&node);
        const engine::Rect ownRect = own ? own->GetRect() : engine::Rect{};
        if (extent_ && extent_->own == own && SameBits(extent_->ownRect, ownRect) &&
            extent_->childrenStamp == node.ChildrenStamp())
            return extent_->extent;
        return ExtentAfresh(own, ownRect);
    }
    // The same worked out afresh (settling the children's places first): what the kept one equals bit for bit.
    static engine::Rect ExtentOf(const engine::Node& node);

protected:
    // Puts the widget at a local point of its parent (the layer's frame, laid over the canvas rectangle),
    // moved just enough that all of it (its rectangle and its children's) stays inside the canvas
    // rectangle: a role at the window's edge keeps its bar and its numbers in sight.
    void PlaceAt(engine::Vector2 local) { PlaceAt(local, canvasRect.Get()); }
    // The same with the canvas rectangle the caller already took (canvasRect's, or null). The checks run for
    // every widget every frame, so they are inline; the placing itself is not.
    void PlaceAt(engine::Vector2 local, const engine::RectTransform* canvas) {
        // The pass read the layer's rectangle once for all its widgets: the same bits GetRect gives here.
        const engine::Rect area = !canvas                                   ? engine::Rect{}
                                  : pass_ && pass_->canvas == canvas ? pass_->area
                                                                            : canvas->GetRect();
        if (placed_ && canvas && SameBits(placed_->asked, local) && SameBits(placed_->at, GetNode().LocalPosition()) &&
            SameBits(placed_->area, area) && ExtentStands(placed_->extentSerial))
            return;
        PlaceAfresh(local, canvas, area);
    }
    // The point of the canvas rectangle over the object: through the layer's kept points when they are for
    // this rectangle (a role projected again only when it or the view moved), else worked out here.
    engine::Vector2 CanvasPointOver(const engine::RectTransform& canvas, const engine::Node& object) const {
        if (pass_ && pass_->canvas == &canvas) return pass_->points->PointOver(object, &pointHint_);
        return WorldToCanvas::WorldToCanvasPoint(canvas, object.Position());
    }

    bool removed = false;
    engine::NodeHandle target;
    engine::ComponentRef<engine::RectTransform> canvasRect;

private:
    // The placing and the extent when what they were worked out from changed (out of line: the checks before
    // them run for every widget every frame).
    [[gnu::noinline]] void PlaceAfresh(engine::Vector2 local, const engine::RectTransform* canvas, engine::Rect area);
    [[gnu::noinline]] engine::Rect ExtentAfresh(const engine::RectTransform* own, engine::Rect ownRect);

    // Bit for bit, a value's words compared whole (asked for every widget every frame).
    static bool SameBits(engine::Vector2 a, engine::Vector2 b) {
        static_assert(sizeof(engine::Vector2) == sizeof(std::uint64_t));
        return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    static bool SameBits(engine::Vector2 a, engine::Vector3 b) { return SameBits(a, engine::Vector2{b.x, b.y}); }
    static bool SameBits(const engine::Rect& a, const engine::Rect& b) {
        static_assert(sizeof(engine::Rect) == 2 * sizeof(std::uint64_t));
        struct Words {
            std::uint64_t low, high;
        };
        const auto x = std::bit_cast<Words>(a);
        const auto y = std::bit_cast<Words>(b);
        return ((x.low ^ y.low) | (x.high ^ y.high)) == 0;
    }

    const Pass* pass_ = nullptr;
    // A hold on canvasRect's rectangle, set with it: compared with the pass's, never used to reach it.
    std::weak_ptr<const engine::Component> canvasHold_;
    // Where the layer's kept points hold this widget's role (a hint, checked there).
    mutable std::uint32_t pointHint_ = 0;
    // The extent and what it was worked out from: the node's rectangle (which one, and its bits) and the
    // node's count of changes to its children once they were settled.
    struct KeptExtent {
        const engine::RectTransform* own;
        engine::Rect ownRect;
        std::uint32_t childrenStamp;
        engine::Rect extent;
        // Which working out of the extent this is (each one counts on).
        std::uint32_t serial;
    };
    std::optional<KeptExtent> extent_;
    std::uint32_t extentSerial_ = 0;
    // The kept extent is the one the given working out made and still stands (what it was worked out from is
    // as it was): the extent that placing measured, bit for bit, without reading it again.
    [[gnu::always_inline]] bool ExtentStands(std::uint32_t serial) const {
        if (!extent_ || extent_->serial != serial) return false;
        const engine::Node& node = GetNode();
        const engine::RectTransform* own = engine::RectTransform::Of(&node);
        if (extent_->own != own || extent_->childrenStamp != node.ChildrenStamp()) return false;
        return SameBits(extent_->ownRect, own ? own->GetRect() : engine::Rect{});
    }
    // The last placing: what it was asked, what it measured and where it put the node. The same point,
    // canvas and extent with the node still where it was put give the same place, so nothing is written.
    struct Placed {
        engine::Vector2 asked;
        engine::Rect area;
        // The working out of the extent it measured (KeptExtent::serial); none without a canvas.
        std::uint32_t extentSerial;
        engine::Vector2 at;
    };
    std::optional<Placed> placed_;
};

}  // namespace quillfen
