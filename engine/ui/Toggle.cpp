/*
 * Carries out a toggle's state changes and the group rules that can override them. Clicks and both
 * IsOn setters end in Toggle::Set, which stores the value, lets an active group correct it,
 * updates the graphic and only then raises the change event. The group keeps raw pointers in
 * registration order, so toggles take themselves out when disabled or destroyed. Switching one on
 * makes the group call Set on the others, so the new state has to be stored before the group is
 * told.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/ToggleGroup.h"

namespace quillfen::engine {

std::shared_ptr<Component> Toggle::Clone() const {
    auto c = std::make_shared<Toggle>();
    CopySelectableTo(*c);
    // Written directly, so no event fires; listeners are not copied and the copy starts with none.
    c->isOn_ = isOn_;
    c->group_ = group_;
    c->graphic_ = graphic_;
    return c;
}

void Toggle::OnCloned(const CloneMap& map) {
    // References into the copied subtree follow the copy; others stay as they were.
    if (Graphic* g = graphic_.Get()) {
        if (auto it = map.find(g->NodePtr()); it != map.end()) graphic_ = it->second->GetComponent<Graphic>();
    }
    if (ToggleGroup* grp = group_.Get()) {
        if (auto it = map.find(grp->NodePtr()); it != map.end()) {
            ToggleGroup* copy = it->second->GetComponent<ToggleGroup>();
            if (grp != copy) {
                grp->UnregisterToggle(this);
                group_ = copy;
                if (copy && IsActiveAndEnabled()) copy->RegisterToggle(this);
            }
        }
    }
}

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) {
        // Leaving first makes EnsureValidState choose among the toggles that remain. isOn_ is
        // kept, so a toggle that was on claims the group again in OnEnable.
        g->UnregisterToggle(this);
        g->EnsureValidState();
    }
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.Get(); g && g != static_cast<Component*>(this)) g->SetEnabled(isOn_);
}

void Toggle::Set(bool value, bool notify) {
    const bool before = isOn_;
    isOn_ = value;
    ToggleGroup* g = group_.Get();
    // isOn_ already holds the new value, so AnyTogglesOn below counts only the others. Clicking A
    // off while it alone is on stores false, then true again: before equals isOn_ and no event
    // fires.
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // A group that may not be empty keeps this one on when it is the last.
        if (isOn_ || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (before != isOn_ && notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

std::shared_ptr<Component> ToggleGroup::Clone() const {
    auto c = std::make_shared<ToggleGroup>();
    // The toggle list is not copied; toggles register with the new group themselves.
    c->allowSwitchOff_ = allowSwitchOff_;
    return c;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle && std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase(toggles_, toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // A copy, since listeners run by SetIsOn may register or unregister toggles and so change
    // toggles_ during the loop.
    const auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t == toggle || !t->isOn_) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn_; });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_) {
        if (t->isOn_) out.push_back(t);
    }
    return out;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    return toggles_;
}


void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(toggles_.front());
    }
    const auto on = ActiveToggles();
    if (on.size() > 1) {
        // The earliest registered stays: with A, B and C on, B and C go off, and A being on keeps
        // Set from turning them back on.
        for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
    }
}

}  // namespace quillfen::engine
