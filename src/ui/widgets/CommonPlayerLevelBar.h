// CommonPlayerLevelBar: the lobby screens' account level ("Lv.7"), the
// experience inside the level against what the level needs ("120/300") and a
// slider of the same fraction. It refreshes when it wakes and on the player
// data's experience and cloud-restore events. Placed in screen templates.
#pragma once

#include <string_view>

#include "core/EventCenter.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace quillfen {

class CommonPlayerLevelBar : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "CommonPlayerLevelBar";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    ~CommonPlayerLevelBar() override;
    void OnDestroy() override;

    void Refresh();

    engine::ComponentRef<engine::Text> levelTxt;
    engine::ComponentRef<engine::Text> expTxt;
    engine::ComponentRef<engine::Slider> expSlider;

private:
    void OnChanged();

    EventSubscriptions listeners_;
};

}  // namespace quillfen
