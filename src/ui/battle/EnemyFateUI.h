// EnemyFateUI: the enemy wave's fate panel beside the board: only the fates
// the wave has reached, rebuilt once a round when the wait for the fight's
// start begins (the wave stands on its cells by then); it slides out to the
// right.
#pragma once

#include <string_view>

#include "core/EventCenter.h"
#include "ui/battle/FatePanelBase.h"

namespace quillfen {

class EnemyFateUI : public FatePanelBase {
public:
    static constexpr std::string_view ClassName = "EnemyFateUI";

    std::string_view TypeName() const override { return ClassName; }
    void OnOpen() override;
    void OnClose() override;

    void RefreshFates();
    void OnRoundWaitStarted();

protected:
    float HiddenOffset() const override { return SlideDistance; }

private:
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
};

}  // namespace quillfen
