// CommonCurrencyBar: the lobby screens' gem count with the settings, cloud
// save and game guide buttons. It keeps itself up to date from the player
// data's events (gems changed, data restored from the cloud) and shows a small
// guide pop-up once the new player's guide has closed; the next press anywhere
// hides it again. Placed in screen templates; no screen code drives it.
#pragma once

#include <string_view>

#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class CommonCurrencyBar : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "CommonCurrencyBar";
    // Dispatched by the game guide when it closes after being opened for a new player.
    static constexpr EventKey<> GuideClosedEvent = EventIds::GuideClosed;
    static constexpr float kPopSeconds = 0.1f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Awake() override;
    void Start() override;
    void Update(float deltaSeconds) override;
    ~CommonCurrencyBar() override;
    void OnDestroy() override;

    void OnClickSetting();

    engine::ComponentRef<engine::Text> gemCountTxt;
    engine::ComponentRef<engine::Button> settingBtn;
    engine::ComponentRef<engine::Button> cloudBtn;
    engine::ComponentRef<engine::Button> gameGuidBtn;
    engine::ComponentRef<engine::RectTransform> guidPop;

private:
    ButtonBindings buttons_;
    void RefreshGems();
    void ShowGuidePop();
    void ShowGems();

    EventSubscriptions listeners_;
};

}  // namespace quillfen
