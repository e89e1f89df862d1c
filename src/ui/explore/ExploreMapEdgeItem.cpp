#include "ui/explore/ExploreMapEdgeItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "ui/shop/CloneRefs.h"

namespace quillfen {

void ExploreMapEdgeItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("itemImg", itemImg);
    TakeOwnMaterial();
}

std::shared_ptr<engine::Component> ExploreMapEdgeItem::Clone() const {
    auto copy = std::make_shared<ExploreMapEdgeItem>();
    copy->itemImg = itemImg;
    return copy;
}

void ExploreMapEdgeItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(itemImg, map);
    // The copied image still shares the template's material.
    TakeOwnMaterial();
}

void ExploreMapEdgeItem::TakeOwnMaterial() {
    engine::Image* image = itemImg.Get();
    if (!image || (material_ && image->GetMaterial() == material_)) return;
    const std::shared_ptr<engine::Material>& current = image->GetMaterial();
    material_ = std::make_shared<engine::Material>(current ? current->Name() : std::string("Default"));
    image->SetMaterial(material_);
}

void ExploreMapEdgeItem::SetPosition(engine::Vector3 from, engine::Vector3 to) {
    startPos_ = from;
    endPos_ = to;
    engine::Image* image = itemImg.Get();
    if (!image) return;
    TakeOwnMaterial();
    const engine::Vector3 d = to - from;
    const engine::Vector3 start = from + d.Normalized() * NodeGap;
    // Nodes closer than the two gaps leave no room for a line: it shrinks to nothing
    // rather than turning inside out.
    const float width = std::max(d.Magnitude() - 2.0f * NodeGap, 0.0f);
    engine::RectTransform& rect = image->GetRectTransform();
    rect.SetSizeDelta({width, Thickness});
    rect.SetAnchoredPosition({start.x, start.y});
    // atan2(x, y) is the angle from +y clockwise; 90 degrees less it is the angle from +x.
    image->GetNode().SetLocalEulerAngles({0.0f, 0.0f, std::atan2(d.x, d.y) * -57.29578f + 90.0f});
    material_->SetFloat(std::string(LengthParameter), rect.SizeDelta().x / LengthStep);
}

void ExploreMapEdgeItem::SetAlpha(float alpha) {
    if (engine::Image* image = itemImg.Get()) {
        engine::Color c = image->GetColor();
        c.a = alpha;
        image->SetColor(c);
    }
}

void ExploreMapEdgeItem::SetCanExplore() {
    SetAlpha(MarkedAlpha);
}

void ExploreMapEdgeItem::SetExplored() {
    SetAlpha(MarkedAlpha);
}

void ExploreMapEdgeItem::ResetIcon() {
    SetAlpha(PlainAlpha);
}

}  // namespace quillfen
