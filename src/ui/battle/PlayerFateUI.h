// PlayerFateUI: the player's fate panel beside the board. While the player
// prepares a round it lists every fate of the roles on the board (unreached
// ones greyed); after the fight-start recount only the reached ones. It
// rebuilds on every change of the player's fates. On a display of 2:1 or
// wider its rows move 100 units in from the left edge.
#pragma once

#include <string_view>

#include "core/EventCenter.h"
#include "ui/battle/FatePanelBase.h"

namespace quillfen {

class PlayerFateUI : public FatePanelBase {
public:
    static constexpr std::string_view ClassName = "PlayerFateUI";
    static constexpr float WideScreenRatio = 2.0f;
    static constexpr float WideScreenPadding = 100.0f;

    std::string_view TypeName() const override { return ClassName; }
    void OnCreated() override;
    void OnOpen() override;
    void OnClose() override;

    void RefreshFates(bool activeOnly);
    // [0] bool: only the reached fates.
    void OnFatesChanged(bool activeOnly);

protected:
    float HiddenOffset() const override { return -SlideDistance; }

private:
    // The event centre's listeners it holds: removed when it closes or goes.
    EventSubscriptions listeners_;
};

}  // namespace quillfen
