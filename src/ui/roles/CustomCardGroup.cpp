/*
 * Turns a node's children into a fan by polling: Update compares the child count with the count
 * last laid out and repositions the children when they differ. The drag handlers do no layout
 * themselves; they flip the list flag and set the stored count to -1, which no real count equals,
 * so the next Update does the work with the new glide time.
 */
#include "ui/roles/CustomCardGroup.h"

#include <algorithm>
#include <cmath>

#include "battle/board/BoardEventIds.h"
#include "battle/board/GridCell.h"
#include "battle/board/KeepGridHandler.h"
#include "engine/math/Quaternion.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace quillfen {
namespace {

constexpr float kPi = 3.1415927f;

}  // namespace

// Only the five layout settings are carried over. Subscriptions and layout state belong to each
// instance and are set up in its own Start.
std::shared_ptr<engine::Component> CustomCardGroup::Clone() const {
    auto copy = std::make_shared<CustomCardGroup>();
    copy->r = r;
    copy->maxAngel = maxAngel;
    copy->maxChildAngel = maxChildAngel;
    copy->center = center;
    copy->childSize = childSize;
    return copy;
}

std::shared_ptr<engine::Component> CustomCardGroup::FromProperties(const engine::PrefabProperties& p) {
    auto group = std::make_shared<CustomCardGroup>();
    group->r = p.GetFloat("r", group->r);
    group->maxAngel = p.GetFloat("maxAngel", group->maxAngel);
    group->maxChildAngel = p.GetFloat("maxChildAngel", group->maxChildAngel);
    group->center = p.GetVector2("center", group->center);
    group->childSize = p.GetVector2("childSize", group->childSize);
    return group;
}

void CustomCardGroup::Start() {
    laidOutCount_ = -1;
    for (const auto& child : GetNode().Children()) {
        if (engine::RectTransform* rect = engine::RectTransform::Of(child.get())) rect->SetSizeDelta(childSize);
    }
    listShown_ = false;
    listeners_.Add(BoardEventIds::DragGestureStarted, this, &CustomCardGroup::OnDragStarted);
    listeners_.Add(BoardEventIds::DragGestureEnded, this, &CustomCardGroup::HideList);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
CustomCardGroup::~CustomCardGroup() {
    // The qualified name states which version runs: a virtual call in a destructor never reaches a
    // derived override. If OnDestroy already ran, the list is empty and this does nothing.
    CustomCardGroup::OnDestroy();
}

void CustomCardGroup::OnDestroy() {
    if (listeners_.Empty()) return;
    listeners_.Clear();
}

void CustomCardGroup::Update(float /*deltaSeconds*/) {
    const int count = static_cast<int>(GetNode().ChildCount());
    // Only the number of children is compared, so any other change that needs a new layout must
    // reset laidOutCount_ to -1.
    if (count == laidOutCount_) return;
    LayoutChildren(true);
    laidOutCount_ = count;
}

void CustomCardGroup::OnDragStarted(bool fromBench, engine::Vector3 /*from*/) {
    // Drags from the bench leave the flag unset, so HideList returns early when they end and no
    // new layout follows.
    if (fromBench || listShown_) return;
    listShown_ = true;
    laidOutCount_ = -1;
}

void CustomCardGroup::HideList() {
    if (!listShown_) return;
    listShown_ = false;
    laidOutCount_ = -1;
}

void CustomCardGroup::LayoutChildren(bool animate) {
    engine::Node& node = GetNode();
    const int n = static_cast<int>(node.ChildCount());
    if (n == 0) return;
    // The spread is shared among the children but capped per child. With the defaults, 5 children
    // get min(60 / 5, 20) = 12 degrees each, while 2 get 20 rather than 30.
    const float step = std::min(maxAngel / static_cast<float>(n), maxChildAngel);
    for (int i = 0; i < n; ++i) {
        engine::Node* child = node.Child(static_cast<std::size_t>(i));
        if (!child) continue;
        // Centres the fan on zero: 5 children at a step of 12 get 24, 12, 0, -12 and -24 degrees,
        // and a single child gets 0.
        const float c = step * (static_cast<float>(n - 1) * 0.5f - static_cast<float>(i));
        // The top of the circle lies at 90 degrees, hence the offset; the card's own rotation uses
        // c without it, so the middle card stands upright. With the default r and center, c = 0
        // lands at (0, 0) and c = 24 at about (-203, -43).
        const float theta = (c + 90.0f) * kPi / 180.0f;
        const engine::Vector3 position{center.x + r * std::cos(theta), center.y + r * std::sin(theta), 0.0f};
        const engine::Vector3 rotation{0.0f, 0.0f, c};
        // A copied slot that was never laid out takes its template place as the truth at its first
        // layout, which would undo the moves below: settle its rectangle first.
        if (const engine::RectTransform* rect = engine::RectTransform::Of(child)) (void)rect->AnchoredPosition();
        KeepGridHandler* slot = child->GetComponent<KeepGridHandler>();
        const GridCell* cell = slot ? slot->Grid() : nullptr;
        if (animate && cell && cell->GetRole()) {
            slot->MoveAndRotate(position, rotation, listShown_ ? kShownListSeconds : kSeconds);
        } else {
            child->SetLocalPosition(position);
            child->SetLocalRotation(engine::Quaternion::Euler(rotation));
        }
    }
}

}  // namespace quillfen
