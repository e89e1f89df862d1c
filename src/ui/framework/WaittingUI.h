// WaittingUI: the overlay shown while an operation waits for an answer (the
// cloud save). After Setup it counts its time-out down each frame; when the
// time is up it closes itself and then runs the caller's action. Opened and
// closed through UIManager::ShowWaiting / HideWaiting. Owned by its node.
// It says that the game waits ("UI_Waiting", reference "waitTxt"), where a
// bare white square stood.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class WaittingUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "WaittingUI";

    static constexpr const char* WaitTextKey = "UI_Waiting";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void Update(float deltaSeconds) override;
    // A closed overlay counts no more, so its action never runs after a hide.
    void OnClose() override;

    void Setup(float seconds, std::function<void()> onTimeout);

    bool timeoutEnabled = false;
    float remainingTime = 0.0f;
    std::function<void()> onTimeout;
    engine::ComponentRef<engine::Text> waitTxt;
};

}  // namespace quillfen
