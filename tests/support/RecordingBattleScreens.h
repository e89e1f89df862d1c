// The battle's screens for tests of the layers below the UI (all three ports:
// the battle's, the run's and the explore's; a fixture hands it over with
// GiveScreenPorts or RegisterScreenPorts): it keeps every
// screen a typed call opens and closes (by its class name), tip and set-up
// request in order,
// and hands each as one line to the optional journal, so a fixture can
// interleave them with its other records:
//   "open <screen>", "close <screen>", "tip <text>",
//   "roleDetail <role id or ?>", "fightStart newRound|countdown",
//   "skillTip <x>,<fit>", "fateTip <x>,<fit>", "card <role id>",
//   "positionCard <x>,<ui>", "moveCard cell|none", "newerRewards <rows>",
//   "roundResult won|lost", "fightRewards <items>", "battleResult won|lost",
//   "endlessResult", "showMap", "hideMap", "exploreResult won|lost",
//   "dialog <id> <options>", "dialogResult", "trader <id> <goods>".
// A card flight lands at once (its completion runs), and a role card is made
// by the optional card maker (none: no bench screen holds it). A test of a
// screen join uses the game's own BattleScreenJoins instead.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/ScreenPorts.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/IBattleScreens.h"
#include "config/DialogInfoCfg.h"
#include "config/RoleCfg.h"
#include "config/TraderInfoCfg.h"
#include "run/rewards/BattleItemEntry.h"

namespace quillfen {

class RecordingBattleScreens final : public IBattleScreens, public IRunScreens, public IExploreScreens {
public:
    void OpenBattleLayers() override { Open({"BattleInfoUI", "BattleEffectUI"}); }
    void OpenBattleHud() override {
        Open({"DamageStatisticUI", "PlayerFateUI", "EnemyFateUI", "PlayerStatusUI", "KeepGridsUI"});
    }
    void CloseBattleScreens() override {
        Close({"BattleInfoUI", "BattleEffectUI", "KeepGridsUI", "DamageStatisticUI", "PlayerFateUI", "EnemyFateUI",
               "PlayerStatusUI", "ShopUI", "RoleDetailUI", "FightRewardsUI", "BattleDebugUI"});
    }
    void OpenShop() override { Open({"ShopUI"}); }
    void CloseShop() override { Close({"ShopUI"}); }
    void CloseRoleDetail() override { Close({"RoleDetailUI"}); }
    void CloseRoundScreens() override {
        Close({"RoleDetailUI", "EquipmentBagUI", "EquipmentDetailUI", "ShopUI", "SkillDetailUI"});
    }
    void ShowTip(std::string_view text) override {
        tips.emplace_back(text);
        Note("tip " + std::string(text));
    }

    void ShowRoleDetail(const std::shared_ptr<RoleEntity>& role) override {
        Show("roleDetail " + (role ? role->GetCfg().id : std::string("?")));
    }
    void ShowFightStart(bool newRound) override { Show(newRound ? "fightStart newRound" : "fightStart countdown"); }
    void ShowSkillTip(const SkillCfg&, engine::Vector3 position, bool fit) override {
        Show("skillTip " + Describe(position, fit));
    }
    void ShowFateTip(const FateCfg&, engine::Vector3 position, bool fit) override {
        Show("fateTip " + Describe(position, fit));
    }
    engine::NodeHandle CreateRoleCard(RoleEntity& role, engine::Vector3 position) override {
        Show("card " + role.GetCfg().id);
        return cardMaker ? cardMaker(role, position) : engine::NodeHandle{};
    }
    void PositionRoleCard(engine::NodeHandle, engine::Vector3 position, bool uiPosition) override {
        Show("positionCard " + Describe(position, uiPosition));
    }
    void MoveRoleCardToGrid(engine::NodeHandle, GridCell* cell, CardFlightDone onDone) override {
        Show(std::string("moveCard ") + (cell ? "cell" : "none"));
        if (onDone) onDone();
    }
    // Kept apart from the shown lines: a merge is feedback, not a screen a journal follows.
    void ShowMerged(RoleEntity& role) override { merged.push_back(role.GetCfg().id); }
    void ShowNewerRewards(const std::vector<const NewerRewardCfg*>& rows) override {
        Show("newerRewards " + std::to_string(rows.size()));
    }

    void ShowRoundResult(bool win) override {
        Open({"RoundResultUI"});
        roundResults.push_back(win);
        Show(std::string("roundResult ") + (win ? "won" : "lost"));
    }
    void ShowFightRewards(const std::vector<BattleItemEntry>& items) override {
        Open({"FightRewardsUI"});
        fightRewards = items;
        Show("fightRewards " + std::to_string(items.size()));
    }
    void ShowBattleResult(bool win) override {
        Open({"BattleResultUI"});
        Show(std::string("battleResult ") + (win ? "won" : "lost"));
    }
    void ShowEndlessResult(const EndlessData* data) override {
        Open({"EndlessResultUI"});
        if (data) Show("endlessResult");
    }
    void OpenExploreMap() override {
        Open({"ExploreMapUI"});
        Show("showMap");
    }
    void ShowExploreMap() override { Show("showMap"); }
    void HideExploreMap() override { Show("hideMap"); }
    void ShowExploreResult(bool win) override {
        Open({"ExploreResultUI"});
        Show(std::string("exploreResult ") + (win ? "won" : "lost"));
    }
    void CloseExploreScreens() override { Close({"ExploreMapUI", "DialogUI", "TraderUI"}); }

    void ShowDialog(const DialogInfoCfg& dialog, const std::vector<std::string>& options) override {
        Open({"DialogUI"});
        dialogOptions = options;
        Show("dialog " + dialog.id + " " + std::to_string(options.size()));
    }
    void ShowDialogResult(const DialogInfoCfg*, const DialogResultInfo* result) override {
        Open({"DialogResultUI"});
        if (!result) return;
        dialogResult = result;
        Show("dialogResult");
    }
    void ShowTrader(const TraderInfoCfg& trader, const std::vector<std::string>& goods, float priceFactor) override {
        Open({"TraderUI"});
        traderGoods = goods;
        traderPriceFactor = priceFactor;
        Show("trader " + trader.id + " " + std::to_string(goods.size()));
    }

    // The lines of the set-up requests alone (every call but open, close and tip).
    std::vector<std::string> shown;
    std::vector<std::string> opened;
    std::vector<std::string> closed;
    std::vector<std::string> tips;
    std::vector<std::string> merged;
    // The last values handed over.
    std::vector<bool> roundResults;
    std::vector<BattleItemEntry> fightRewards;
    std::vector<std::string> dialogOptions;
    const DialogResultInfo* dialogResult = nullptr;
    std::vector<std::string> traderGoods;
    float traderPriceFactor = 0.0f;

    std::function<engine::NodeHandle(RoleEntity& role, engine::Vector3 position)> cardMaker;
    std::function<void(const std::string& line)> journal;

private:
    // A typed call's screens, noted as the screens it opens or closes.
    void Open(std::initializer_list<std::string_view> screens) {
        for (std::string_view screen : screens) {
            opened.emplace_back(screen);
            Note("open " + std::string(screen));
        }
    }
    void Close(std::initializer_list<std::string_view> screens) {
        for (std::string_view screen : screens) {
            closed.emplace_back(screen);
            Note("close " + std::string(screen));
        }
    }
    static std::string Describe(engine::Vector3 at, bool flag) {
        return std::to_string(static_cast<int>(at.x)) + "," + (flag ? "true" : "false");
    }
    void Show(std::string line) {
        shown.push_back(line);
        Note(line);
    }
    void Note(const std::string& line) {
        if (journal) journal(line);
    }
};

}  // namespace quillfen
