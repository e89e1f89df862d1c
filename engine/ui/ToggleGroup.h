// A set of toggles of which at most one is on. With allowSwitchOff false, one
// stays on: clicking the toggle that is on keeps it on, and the group turns
// its first toggle on when it starts with none. Toggles register themselves.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quillfen::engine {

class Toggle;

class ToggleGroup : public Component {
public:
    std::string_view TypeName() const override { return "ToggleGroup"; }
    std::shared_ptr<Component> Clone() const override;
    void Start() override { EnsureValidState(); }

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off (their listeners are told when `notify`).
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    // One on when switching off is not allowed, never more than one.
    void EnsureValidState();

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;  // toggles unregister before they go away
};

}  // namespace quillfen::engine
