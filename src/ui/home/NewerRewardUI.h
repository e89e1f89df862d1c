// NewerRewardUI: the new-player help in the middle of a run: the rewards of
// the new-player track, one item each, and the claim button. The new-player
// reward system opens it at the end of a round's settle phase and the round
// waits; the claim grants every reward, moves the round on to its end and
// closes the screen. Opened through the battle screens' hand-over; the UI
// manager owns it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/home/NewerRewardItem.h"

namespace quillfen {

class NewerRewardCfg;

class NewerRewardUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "NewerRewardUI";

    // Opens the screen (or takes the open one) and sets it up with the rows.
    static void Show(const std::vector<const NewerRewardCfg*>& rows);

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;

    void Setup(const std::vector<const NewerRewardCfg*>& rows);
    void OnClickClaim();

    engine::ComponentRef<engine::Text> title;
    engine::ComponentRef<engine::Text> tip;
    engine::ComponentRef<engine::Button> button;
    engine::ComponentRef<NewerRewardItem> rewardItemTmpl;
    engine::NodeHandle rewardContent;

private:
    ButtonBindings buttons_;
};

}  // namespace quillfen
