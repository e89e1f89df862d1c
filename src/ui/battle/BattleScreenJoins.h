// The battle's joins to its screens, as the game makes them while a battle
// scene lives. As the battle's screens (IBattleScreens) it opens and closes
// the screens the battle names (the UI manager's), hands each request with
// set-up values to its screen's own Show or Setup (the role detail panel, the
// round banners, the skill and fate tip, the bench's role cards and the card
// effect layer, the new-player rewards, the round and run results, the
// explore map, dialogs and trader), and shows the board's refusal tips (the UI
// manager's). The battle scene hands one to the battle root, which registers it
// in the battle container, and a test of a screen join registers the same.
#pragma once

#include <string_view>

#include "battle/world/IBattleScreens.h"
#include "engine/math/Color.h"

namespace quillfen {

class BattleScreenJoins : public IBattleScreens {
public:
    void OpenScreen(std::string_view screenName) override;
    void CloseScreen(std::string_view screenName) override;
    void ShowTip(std::string_view text) override;

    void ShowRoleDetail(const std::any& target) override;
    void ShowFightStart(bool newRound) override;
    void ShowSkillTip(const SkillCfg& row, engine::Vector3 position, bool fit) override;
    void ShowFateTip(const FateCfg& row, engine::Vector3 position, bool fit) override;
    engine::NodeHandle CreateRoleCard(RoleEntity& role, engine::Vector3 position) override;
    void PositionRoleCard(engine::NodeHandle card, engine::Vector3 position, bool uiPosition) override;
    void MoveRoleCardToGrid(engine::NodeHandle card, GridCell* cell, CardFlightDone onDone) override;
    void ShowMerged(RoleEntity& merged) override;
    static constexpr engine::Color MergeFlashColor{1.0f, 0.95f, 0.55f, 1.0f};
    static constexpr float MergeFlashSeconds = 0.8f;
    void ShowNewerRewards(const std::vector<const NewerRewardCfg*>& rows) override;

    void ShowRoundResult(bool win) override;
    void ShowFightRewards(const std::vector<BattleItemEntry>& items) override;
    void ShowBattleResult(bool win) override;
    void ShowEndlessResult(const EndlessData& data) override;
    void ShowExploreMap() override;
    void HideExploreMap() override;
    void ShowExploreResult(bool win) override;

    void ShowDialog(const DialogInfoCfg& dialog, const std::vector<std::string>& options) override;
    void ShowDialogResult(const DialogInfoCfg* dialog, const DialogResultInfo& result) override;
    void ShowTrader(const TraderInfoCfg& trader, const std::vector<std::string>& goods, float priceFactor) override;
};

}  // namespace quillfen
