// EndlessResultUI: the end of an Endless run, the twin of the explore result
// screen. The title "Run over" with the waves cleared, and the win effects; the experience and gems
// earned, the waves cleared, the gem bonus the player's chapter stars gave,
// one role view for every role left on the board, the dropped role cards, the
// run's statistics on demand and the way back to the lobby. The endless mode
// opens it once the run record is settled; the screen only reads the record.
//
// Template references, besides the shared ones (RunResultScreen.h):
// "waveTxt", "titleTxt", "exploreGemPercTxt", "roleGroup", "roleStarViewTmpl".
#pragma once

#include <string_view>
#include <vector>

#include "ui/explore/RunResultScreen.h"

namespace quillfen {

class EndlessData;
class RoleStarView;

class EndlessResultUI : public RunResultScreen {
public:
    static constexpr std::string_view ClassName = "EndlessResultUI";
    static constexpr std::string_view kGemBonusKey = "UI_EndlessReward_ExploreGemPerc";
    static constexpr std::string_view kTitleKey = "UI_EndlessResult_Title";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    // Fills and animates the screen from the settled record and the run's save. Once, right after it opened.
    void Setup(const EndlessData& data);
    void PlayResultAnimation();

    // The gem bonus line's number: the multiplier written as short as it reads exactly (1.2, 1.35, 1).
    static std::string BonusMultiplier(float bonusFraction);

    // Test seam: the result tests read the board's role views.
    const std::vector<RoleStarView*>& BoardViews() const { return boardViews_; }

    engine::ComponentRef<engine::Text> waveTxt;
    engine::ComponentRef<engine::Text> titleTxt;
    engine::ComponentRef<engine::Text> exploreGemPercTxt;
    engine::NodeHandle roleGroup;
    engine::ComponentRef<RoleStarView> roleStarViewTmpl;

private:
    void ShowBoardRoles(const EndlessData& data);

    std::vector<RoleStarView*> boardViews_;
};

}  // namespace quillfen
