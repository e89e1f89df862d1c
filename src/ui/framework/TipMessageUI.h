// TipMessageUI: a toast tip ("Prefab/UI/TipMessageUI") that shows one line
// above every screen and removes itself after 1.5 s of unscaled time. Made by
// UIManager::ShowTip under the root canvas; not a screen, so closing screens
// leaves it alone. Owned by its node.
#pragma once

#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace quillfen {

class TipMessageUI : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "TipMessageUI";
    static constexpr float kLifeSeconds = 1.5f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Update(float deltaSeconds) override;

    engine::ComponentRef<engine::Text> msgTxt;

private:
    float life_ = kLifeSeconds;
};

}  // namespace quillfen
