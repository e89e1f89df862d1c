/*
 * Shows one role's damage as a name, stars, a number and a bar. SetMax and SetData each store a
 * truncated total and redraw the bar, so they may come in either order. A copied row starts with
 * the template's references, and OnCloned then turns them to the copy's own nodes.
 */
#include "ui/battle/DamageStatisticItem.h"

#include <cmath>

#include "engine/prefab/PrefabReferences.h"
#include "engine/scene/Node.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {

void DamageStatisticItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("nameTxt", nameTxt);
    r.Bind("slider", slider);
    r.Bind("fillRect", fillRect);
    r.Bind("valueTxt", valueTxt);
    r.BindList("starList", starList);
    ConnectFill();
}

// Only references are taken over. The totals start again at 0 and 1 and the row index at 6,
// whatever the source held.
std::shared_ptr<engine::Component> DamageStatisticItem::Clone() const {
    auto copy = std::make_shared<DamageStatisticItem>();
    copy->nameTxt = nameTxt;
    copy->slider = slider;
    copy->fillRect = fillRect;
    copy->valueTxt = valueTxt;
    copy->starList = starList;
    copy->rowIndex = 6;
    return copy;
}

void DamageStatisticItem::OnCloned(const engine::CloneMap& map) {
    engine::FollowClone(nameTxt, map);
    engine::FollowClone(slider, map);
    engine::FollowClone(fillRect, map);
    engine::FollowClone(valueTxt, map);
    for (engine::NodeHandle& star : starList) engine::FollowClone(star, map);
    ConnectFill();
}

void DamageStatisticItem::ConnectFill() {
    engine::Slider* bar = slider.Get();
    engine::RectTransform* fill = fillRect.Get();
    // Both binding and cloning end here; the comparison leaves a slider that already has this fill
    // untouched.
    if (bar && fill && bar->FillRect() != fill) bar->SetFillRect(fill);
}

void DamageStatisticItem::SetMax(float max) {
    maxValue = std::trunc(max);
    ShowFraction();
}

void DamageStatisticItem::SetData(const std::string& name, float damage, int stars) {
    curValue = std::trunc(damage);
    if (engine::Text* text = nameTxt.Get()) {
        // With rich text on, characters in a name that look like tags could be taken as markup
        // instead of being shown.
        text->SetRichText(false);
        text->SetText(name);
    }
    ShowFraction();
    if (engine::Text* text = valueTxt.Get()) text->SetText(UiFormat::Plain(curValue));
    // With five images and three stars, indices 0 to 2 are lit and 3 and 4 are hidden, which also
    // clears stars left from the row's previous role.
    for (std::size_t i = 0; i < starList.size(); ++i)
        if (engine::Node* star = starList[i].Get()) star->SetActive(static_cast<int>(i) < stars);
}

bool DamageStatisticItem::SetIndex(int index) {
    const bool same = rowIndex == index;
    rowIndex = index;
    return same;
}

float DamageStatisticItem::Fraction() const {
    // A best total of 0.8 was truncated to 0, so this test also prevents a division by zero.
    // Totals of 50 against 200 give 0.25.
    if (maxValue < 1.0f) return 0.0f;
    return curValue / maxValue;
}

void DamageStatisticItem::ShowFraction() {
    if (engine::Slider* bar = slider.Get()) bar->SetValueWithoutNotify(Fraction());
}

}  // namespace quillfen
