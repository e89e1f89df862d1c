// WaittingUI: the overlay shown while an operation waits for an answer (the
// cloud save). After Setup it counts its time-out down each frame; when the
// time is up it closes itself and then runs the caller's action. Opened and
// closed through UIManager::ShowWaiting / HideWaiting. Owned by its node.
#pragma once

#include <functional>
#include <string_view>

#include "ui/framework/UIBase.h"

namespace quillfen {

class WaittingUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "WaittingUI";

    std::string_view TypeName() const override { return ClassName; }
    void Update(float deltaSeconds) override;
    // A closed overlay counts no more, so its action never runs after a hide.
    void OnClose() override;

    void Setup(float seconds, std::function<void()> onTimeout);

    bool timeoutEnabled = false;
    float remainingTime = 0.0f;
    std::function<void()> onTimeout;
};

}  // namespace quillfen
