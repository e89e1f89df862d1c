// An on/off control. A click flips it while interactable; setting IsOn from
// code does the same without a click. onValueChanged fires only on a real
// change (and never from SetIsOnWithoutNotify). In a toggle group, turning
// one on turns the others off, and a group that does not allow switching off
// keeps its last toggle on. The optional graphic (a check mark) is shown
// while the toggle is on.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace quillfen::engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;
    std::string_view TypeName() const override { return "Toggle"; }
    std::shared_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    UiEvent<bool>& OnValueChanged() { return onValueChanged_; }

    ToggleGroup* Group() const { return group_.Get(); }
    // Null leaves the group. Joining while on turns the group's other toggles off.
    void SetGroup(ToggleGroup* group);
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    ComponentRef<ToggleGroup> group_;
    ComponentRef<Graphic> graphic_;
    UiEvent<bool> onValueChanged_;
};

}  // namespace quillfen::engine
