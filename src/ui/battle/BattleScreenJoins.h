// The battle's joins to its screens, as the game makes them while a battle
// scene lives. As the battle's screens (the battle's IBattleScreens, the run's
// IRunScreens and the explore's IExploreScreens) it opens and closes
// the battle's groups of screens by their classes (the UI manager's), opens
// each requested screen and hands it its set-up values (its own Show or Setup) (the role detail panel, the
// round banners, the skill and fate tip, the bench's role cards and the card
// effect layer, the new-player rewards, the round and run results, the
// explore map, dialogs and trader), and shows the board's refusal tips (the UI
// manager's). The battle scene hands one to the battle root, which registers it
// in the battle container under each port, and a test of a screen join
// registers the same.
#pragma once

#include <string_view>

#include "battle/world/IBattleScreens.h"
#include "engine/math/Color.h"
#include "explore/IExploreScreens.h"
#include "run/IRunScreens.h"

namespace quillfen {

class UIBase;

class BattleScreenJoins : public IBattleScreens, public IRunScreens, public IExploreScreens {
public:
    void OpenBattleLayers() override;
    void OpenBattleHud() override;
    void CloseBattleScreens() override;
    void OpenShop() override;
    void CloseShop() override;
    void CloseRoleDetail() override;
    void CloseRoundScreens() override;
    void ShowTip(std::string_view text) override;

    void ShowRoleDetail(const std::shared_ptr<RoleEntity>& target) override;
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
    void ShowEndlessResult(const EndlessData* data) override;
    void OpenExploreMap() override;
    void ShowExploreMap() override;
    void HideExploreMap() override;
    void ShowExploreResult(bool win) override;
    void CloseExploreScreens() override;

    void ShowDialog(const DialogInfoCfg& dialog, const std::vector<std::string>& options) override;
    void ShowDialogResult(const DialogInfoCfg* dialog, const DialogResultInfo* result) override;
    void ShowTrader(const TraderInfoCfg& trader, const std::vector<std::string>& goods, float priceFactor) override;

protected:
    // Every screen these joins open or close goes through these two, by the screen's class name (the UI
    // manager's; the open one stays, closing one that is not open does nothing). A test's joins note them.
    virtual UIBase* OpenClass(std::string_view screenName);
    virtual void CloseClass(std::string_view screenName);

private:
    template <class T>
    T* Open() {
        return dynamic_cast<T*>(OpenClass(T::ClassName));
    }
    template <class... Screens>
    void OpenAll() {
        (OpenClass(Screens::ClassName), ...);
    }
    template <class... Screens>
    void CloseAll() {
        (CloseClass(Screens::ClassName), ...);
    }
};

}  // namespace quillfen
