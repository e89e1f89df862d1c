// What the battle, the run and the explore systems ask of their screens, so
// that they run with no screen code. Each request is one typed call that opens
// its screen and sets it up (the role detail panel, the round banners, the
// skill and fate tip, the bench's role cards and their flights, the new-player
// rewards, the round and run results, the explore map, dialogs and trader), or
// opens or closes a named group of screens (the battle's layers and HUD, the
// shop, a round's screens, the explore run's screens); the board's refusal
// tips. No screen name crosses it: a request cannot be lost to a screen that
// was not open.
// The battle scene implements it (the screens' own Show and Setup) and hands
// it to the battle root, which registers it in the battle container before any
// system; tests register a recording one. A caller finds it through the
// container it lives in; with none registered the call is reported as a
// missing join, by name.
#pragma once
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/BoardEventIds.h"
#include "core/GameSystem.h"
#include "core/ISystemContainer.h"
#include "engine/core/MissingHook.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

class DialogInfoCfg;
class EndlessData;
class FateCfg;
class GridCell;
class NewerRewardCfg;
class RoleEntity;
class SkillCfg;
class TraderInfoCfg;
struct BattleItemEntry;
struct DialogResultInfo;

class IBattleScreens : public GameSystem {
public:
    static constexpr std::string_view ClassName = "IBattleScreens";

    // The battle's info and effect layers, opened when the battle root wakes; the HUD (the damage panel,
    // both fate panels, the status bar, the bench bar), opened once its run has started; and every screen of
    // the battle, closed when its scene ends. An open screen stays; closing one that is not open does nothing.
    virtual void OpenBattleLayers() = 0;
    virtual void OpenBattleHud() = 0;
    virtual void CloseBattleScreens() = 0;
    // The battle shop (the open one stays), and its close.
    virtual void OpenShop() = 0;
    virtual void CloseShop() = 0;
    virtual void CloseRoleDetail() = 0;
    // The screens of a round's shop phase (the role panel, the bag and its item's detail, the shop, the skill
    // tip), closed when the round settles.
    virtual void CloseRoundScreens() = 0;
    // Shows a tip with the text (already looked up in the text table).
    virtual void ShowTip(std::string_view text) = 0;

    // The battle's screens. The role detail panel shows a role; any other object does nothing.
    virtual void ShowRoleDetail(const std::any& target) = 0;
    // The round banner: the new round's, or the fight's countdown.
    virtual void ShowFightStart(bool newRound) = 0;
    // The skill or fate tip at a world position (placed on its next update when `fit`).
    virtual void ShowSkillTip(const SkillCfg& row, engine::Vector3 position, bool fit) = 0;
    virtual void ShowFateTip(const FateCfg& row, engine::Vector3 position, bool fit) = 0;
    // The bench's role card for the role, made under the open bench screen at the position;
    // an empty handle when no bench screen is open to hold it.
    virtual engine::NodeHandle CreateRoleCard(RoleEntity& role, engine::Vector3 position) = 0;
    // The card effect layer: a role card put at a position, or sent flying to a cell.
    virtual void PositionRoleCard(engine::NodeHandle card, engine::Vector3 position, bool uiPosition) = 0;
    virtual void MoveRoleCardToGrid(engine::NodeHandle card, GridCell* cell, CardFlightDone onDone) = 0;
    // A merge shows itself: the merged role flashes (its bench card, or its picture on the board) and a toast
    // names it with its stars.
    virtual void ShowMerged(RoleEntity& merged) = 0;
    // The new-player reward screen with its rows.
    virtual void ShowNewerRewards(const std::vector<const NewerRewardCfg*>& rows) = 0;

    // The run modes' screens, each opened and set up (the endless result set up when there is a run's data).
    virtual void ShowRoundResult(bool win) = 0;
    virtual void ShowFightRewards(const std::vector<BattleItemEntry>& items) = 0;
    virtual void ShowBattleResult(bool win) = 0;
    virtual void ShowEndlessResult(const EndlessData* data) = 0;
    // The explore map opened (the open one stays) and shown above the fight's screens.
    virtual void OpenExploreMap() = 0;
    // The open explore map shown again above the fight's screens, or hidden (nothing when it is not open).
    virtual void ShowExploreMap() = 0;
    virtual void HideExploreMap() = 0;
    virtual void ShowExploreResult(bool win) = 0;
    // The explore run's screens (the map, the dialog, the trader), closed when its mode ends.
    virtual void CloseExploreScreens() = 0;

    // The explore systems' screens, each opened and set up; the dialog result's dialog is null when its row
    // is gone, and its result null when the dialog's choice gave none to show (the screen opens empty).
    virtual void ShowDialog(const DialogInfoCfg& dialog, const std::vector<std::string>& options) = 0;
    virtual void ShowDialogResult(const DialogInfoCfg* dialog, const DialogResultInfo* result) = 0;
    virtual void ShowTrader(const TraderInfoCfg& trader, const std::vector<std::string>& goods, float priceFactor) = 0;

    // The screens registered in the container; null (reported as "IBattleScreens.<call>") without any.
    static IBattleScreens* Find(const ISystemContainer* container, std::string_view call) {
        IBattleScreens* screens = container ? container->Get<IBattleScreens>() : nullptr;
        if (!screens) engine::MissingHook::Report(std::string(ClassName) + "." + std::string(call));
        return screens;
    }
};

}  // namespace quillfen
