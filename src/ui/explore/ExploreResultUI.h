// ExploreResultUI: the end of an Explore run. Shows whether the run was won or
// lost, the experience and gems it earned, which of the chapter's reward
// conditions it met (one icon per reached reward level), the role cards that
// dropped, the run's statistics on demand, and the ways out: back to the
// lobby, and restart after a loss (the run starts again from the lobby).
// Everything comes into view through one entrance timeline. The explore mode
// opens it once the run record is settled; the screen only reads the record.
//
// Development builds replay the entrance, with the losing wings, on every
// frame while the replay key (W) is held.
//
// Template references, besides the shared ones (RunResultScreen.h):
// "titleTxt", "defeatGroup", "loseWings" (list), "rewardLevelIcons" (list),
// "rewardLevelTxts" (list).
#pragma once

#include <string_view>
#include <vector>

#include "core/BuildFlags.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/explore/RunResultScreen.h"

namespace quillfen {

class ExploreRecordSystem;
class RewardLevelTxt;

class ExploreResultUI : public RunResultScreen {
public:
    static constexpr std::string_view ClassName = "ExploreResultUI";
    static constexpr bool kDeveloperReplay = kDevelopmentBuild;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void Update(float deltaSeconds) override;

    // Fills and animates the screen from the settled record. Once, right after the screen opened.
    void Setup(bool win);
    void ShowRewardConditions();
    void PlayResultAnimation();

    // Test seam: the result tests read the outcome, the reward level and the wings shown.
    bool IsWin() const { return isWin_; }
    int RewardLevel() const { return rewardLevel_; }
    const std::vector<engine::NodeHandle>& ActiveWings() const { return activeWings_; }

    // The won run's banner: "Victory!" for a won final fight, "Chapter cleared" for a lost one.
    static constexpr std::string_view WonFinalKey = "UI_BattleResult_Win";
    static constexpr std::string_view ClearedKey = "UI_ChapterCleared";
    engine::ComponentRef<engine::Text> titleTxt;
    engine::NodeHandle defeatGroup;
    std::vector<engine::NodeHandle> loseWings;
    std::vector<engine::ComponentRef<engine::Image>> rewardLevelIcons;
    std::vector<engine::ComponentRef<RewardLevelTxt>> rewardLevelTxts;

private:
    bool isWin_ = false;
    int rewardLevel_ = -1;
    const ExploreRecordSystem* record_ = nullptr;
    std::vector<engine::NodeHandle> activeWings_;
};

}  // namespace quillfen
