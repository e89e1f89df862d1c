#include "ui/battle/widgets/BattleInfoBase.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/ui/Rect.h"

namespace quillfen {

engine::Rect BattleInfoBase::ExtentOf(const engine::Node& node) {
    const engine::RectTransform* own = engine::RectTransform::Of(&node);
    engine::Rect extent = own ? own->GetRect() : engine::Rect{};
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const engine::Node* child = node.Child(i);
        const engine::RectTransform* rect = child && child->ActiveSelf() ? engine::RectTransform::Of(child) : nullptr;
        if (!rect) continue;
        rect->Resolve();
        const engine::Rect r = rect->GetRect();
        const engine::Vector3 at = child->LocalPosition();
        const engine::Vector2 lo{std::min(extent.x, at.x + r.x), std::min(extent.y, at.y + r.y)};
        const engine::Vector2 hi{std::max(extent.x + extent.width, at.x + r.x + r.width),
                                 std::max(extent.y + extent.height, at.y + r.y + r.height)};
        extent = engine::Rect::FromMinMax(lo, hi);
    }
    return extent;
}

namespace {

// The shift along one axis that brings [lo, hi] inside [from, to]; none when it cannot fit.
float Inside(float lo, float hi, float from, float to) {
    if (hi - lo > to - from) return 0.0f;
    if (lo < from) return from - lo;
    if (hi > to) return to - hi;
    return 0.0f;
}

}  // namespace

void BattleInfoBase::Setup(engine::RectTransform* rect, engine::Node* followed, const HudPayload& /*data*/) {
    removed = false;
    placed_.reset();
    extent_.reset();
    target = followed ? followed->Handle() : engine::NodeHandle();
    canvasRect = rect;
    canvasHold_ = rect ? std::weak_ptr<const engine::Component>(rect->weak_from_this()) : std::weak_ptr<const engine::Component>();
}

engine::Rect BattleInfoBase::ExtentAfresh(const engine::RectTransform* own, engine::Rect ownRect) {
    const engine::Node& node = GetNode();
    const engine::Rect extent = ExtentOf(node);
    // Read once the children are settled: settling one may write its place, which moves the count.
    extent_ = KeptExtent{own, ownRect, node.ChildrenStamp(), extent, ++extentSerial_};
    return extent;
}

void BattleInfoBase::PlaceAfresh(engine::Vector2 local, const engine::RectTransform* canvas, engine::Rect area) {
    engine::Node& node = GetNode();
    const engine::Vector2 asked = local;
    // A copy fresh from its template takes its rectangle's position at the first
    // layout; settle that first, so the point set here is the one that stays.
    if (const engine::RectTransform* rect = engine::RectTransform::Of(&node)) rect->Resolve();
    engine::Rect extent{};
    std::uint32_t serial = 0;
    if (canvas) {
        extent = Extent();
        serial = extent_ ? extent_->serial : 0;
        local.x += Inside(local.x + extent.x, local.x + extent.x + extent.width, area.x, area.x + area.width);
        local.y += Inside(local.y + extent.y, local.y + extent.y + extent.height, area.y, area.y + area.height);
    }
    const engine::Vector3 at = node.LocalPosition();
    node.SetLocalPosition({local.x, local.y, at.z});
    placed_ = Placed{asked, area, serial, local};
}

}  // namespace quillfen
