/*
 * Decides whether a losing new player gets help, and pays that help out. Restore or Load must run
 * first, as they set the two counters, work out enabled and fill rewardRows. ShouldHelp then
 * follows the losing streak and opens the reward screen, which sets pending; GrantNewbieRewards
 * pays the rows, clears pending and counts the help. Only the counters go into the save, while
 * enabled and the rows are worked out again at every start or resume.
 */
#include "run/rewards/NewbieRewardSystem.h"

#include <string>

#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/IBattleShop.h"
#include "battle/world/RunStart.h"
#include "config/NewerRewardCfg.h"
#include "config/RoleCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/core/Log.h"
#include "run/IRunScreens.h"
#include "run/equipment/IEquipmentBag.h"

namespace quillfen {
namespace {

constexpr std::string_view Channel = "NewbieReward";

}  // namespace

// A new run starts from zero and does not look at the record.
void NewbieRewardSystem::Restore(BattleData& /*save*/) {
    helpTimes = 0;
    losingStreak = 0;
    UpdateEnabled();
    LoadRewardRows();
}

void NewbieRewardSystem::Load(BattleData& save) {
    helpTimes = save.NewerHelpTimes;
    losingStreak = save.NewerLosingStreak;
    UpdateEnabled();
    LoadRewardRows();
}

void NewbieRewardSystem::Save(BattleData& save) const {
    save.NewerHelpTimes = helpTimes;
    save.NewerLosingStreak = losingStreak;
}

void NewbieRewardSystem::UpdateEnabled() {
    const RunStart& start = RunStartSystem::Of(GetContext());
    const std::optional<RunStart::PlayerProgress>& progress = start.progress;
    // Without both the mode and the progress a new player cannot be told from an old one, so there
    // is no help.
    if (!progress || !start.mode) {
        enabled = false;
        return;
    }
    switch (*start.mode) {
        case GameMode::Endless:
            // The limit itself is outside the range: a best level equal to EndlessNewPlayerLevel
            // already turns the help off.
            enabled = progress->endlessBestLevel < EndlessNewPlayerLevel;
            break;
        case GameMode::Explore:
            enabled = progress->chapterProgress < ExploreNewPlayerProgress;
            break;
        default:
            enabled = false;
            break;
    }
}

void NewbieRewardSystem::LoadRewardRows() {
    const std::vector<NewerRewardCfg*>& rows = ConfigTables::GetAll<NewerRewardCfg>();
    rewardRows.assign(rows.begin(), rows.end());
}

// Not a plain query: each call after a loss can raise the streak, so it belongs once after each
// fight. If HelpLosingStreak were 3, two losses would give 1 and 2 and answer false, and the third
// would open the screen and set the streak back to 0.
bool NewbieRewardSystem::ShouldHelp() {
    if (!enabled) return false;
    // A help that is open but not yet paid keeps the answer true, without counting the loss again
    // or opening a second screen.
    if (pending) return true;
    ISystemContainer* context = GetContext();
    BattleModeSystem* mode = context ? context->Get<BattleModeSystem>() : nullptr;
    if (!mode) return false;
    // After the run's last round nothing the help gives can be played: the run's result follows at once. The
    // help stays unopened and uncounted, as the fight counts as any loss without a help.
    const bool roundFollows = !mode->IsLastRound();
    // Running out of hit points asks for help at once, before the last result is looked at, and
    // leaves the streak as it was.
    if (mode->GetRunStats().GetHp() <= 0 && helpTimes < MaxHelpTimes && roundFollows) {
        OpenRewardScreen();
        return true;
    }
    const BattleData* data = mode->GetBattleData();
    // With no battle record to read, the fight counts as a loss.
    if (data && data->LastWin) {
        losingStreak = 0;
        return false;
    }
    ++losingStreak;
    if (losingStreak < HelpLosingStreak) return false;
    // The streak is not reset here, so it stays at or above the limit until a win, a help or a new
    // run clears it.
    if (helpTimes >= MaxHelpTimes || !roundFollows) return false;
    OpenRewardScreen();
    losingStreak = 0;
    return true;
}

void NewbieRewardSystem::OpenRewardScreen() {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowNewerRewards"))
        screens->ShowNewerRewards(rewardRows);
    // Opening the screen does not use up a help; helpTimes goes up when the rewards are granted.
    pending = true;
}

// Pays the rows in table order. Without a run controller the resource rows are skipped, while
// roles and equipment are still tried.
void NewbieRewardSystem::GrantNewbieRewards() {
    ISystemContainer* context = GetContext();
    BattleModeSystem* mode = context ? context->Get<BattleModeSystem>() : nullptr;
    for (const NewerRewardCfg* row : rewardRows) {
        if (!row) continue;
        // Only the resource rows use the amount; a role or equipment row gives one item, whatever
        // its amount.
        const auto value = static_cast<float>(row->amount);
        switch (row->type) {
            case BattleItemType::Coin:
                if (mode) mode->ChangeResource(RunResource::Coin, value);
                break;
            case BattleItemType::HP:
                if (mode) mode->ChangeResource(RunResource::HP, value);
                break;
            // The track's income and interest rows raise the run's base values.
            case BattleItemType::BaseIncome:
                if (mode) mode->ChangeResource(RunResource::BaseIncome, value);
                break;
            case BattleItemType::Interest:
                if (mode) mode->ChangeResource(RunResource::BaseInterest, value);
                break;
            case BattleItemType::Exp:
                if (mode) mode->ChangeResource(RunResource::Exp, value);
                break;
            case BattleItemType::Role:
                GrantRole(*row);
                break;
            case BattleItemType::Equipment:
                if (IEquipmentBag* bag = context ? context->Get<IEquipmentBag>(IEquipmentBag::RegisteredName) : nullptr)
                    bag->AddToBag(row->rewardId);
                break;
            default:
                break;
        }
    }
    // Clearing pending lets the next ShouldHelp judge afresh, and the count brings the player one
    // step nearer to MaxHelpTimes.
    pending = false;
    ++helpTimes;
}

// Tries the board, then the bench, and sells a role only when both refuse, so the player loses
// nothing while there is room.
void NewbieRewardSystem::GrantRole(const NewerRewardCfg& row) {
    ISystemContainer* context = GetContext();
    BoardSystem* board = context ? context->Get<BoardSystem>() : nullptr;
    if (!board) return;
    // A reward naming no role must not cost the player the role sold to make room.
    const RoleCfg* given = ConfigTables::Get<RoleCfg>(row.rewardId);
    if (!given) {
        engine::Log::Warning(Channel, "New-player reward names no role: \"" + row.rewardId + "\"");
        return;
    }
    // The help places its role by itself: the player is told which role it gave and where it went.
    const std::string name = Localization::GetText(given->name);
    // After the run's last round the board plays no more: the tip would stand over the run's result.
    BattleModeSystem* mode = context->Get<BattleModeSystem>();
    // Without a run controller a round is taken to follow, so the tip is shown.
    const bool roundFollows = !mode || !mode->IsLastRound();
    // Only the tip depends on the round: the role is placed either way.
    auto tell = [context, roundFollows](const std::string& text) {
        if (!roundFollows) return;
        if (IBattleScreens* screens = IBattleScreens::Find(context, "ShowTip")) screens->ShowTip(text);
    };
    if (board->AddRoleToBoard(row.rewardId)) {
        tell(LocalizedText::Format("UI_NewerRoleBoard", {name}));
        return;
    }
    if (board->AddRoleToKeep(row.rewardId)) {
        tell(LocalizedText::Format("UI_NewerRoleBench", {name}));
        return;
    }
    // The bench is full and nothing merged: the last bench role is sold to make room.
    const std::vector<GridCell*>& keep = board->KeepGridCells();
    // back() on an empty list is undefined, so a board without bench cells ends here.
    if (keep.empty()) return;
    GridCell* last = keep.back();
    // This shared pointer keeps the role alive once its cell has let it go; the sale and the name
    // in the tip below still need it.
    if (std::shared_ptr<RoleEntity> role = last->GetRole()) {
        // The cell must be emptied before the second AddRoleToKeep, which needs the free place.
        last->RemoveRole();
        if (IBattleShop* shop = context->Get<IBattleShop>(IBattleShop::RegisteredName)) shop->SellRole(role);
        if (board->AddRoleToKeep(row.rewardId)) {
            tell(LocalizedText::Format("UI_NewerRoleSold", {name, Localization::GetText(role->GetCfg().name)}));
        }
        return;
    }
    // Reached when the last bench cell holds no role: nothing is sold, and the bench is tried once
    // more.
    if (board->AddRoleToKeep(row.rewardId)) tell(LocalizedText::Format("UI_NewerRoleBench", {name}));
}

}  // namespace quillfen
