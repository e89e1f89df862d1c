#include "battle/world/BattleWorld.h"

#include "battle/role/IRoleView.h"
#include "battle/world/ModeSaveData.h"
#include "engine/anim/Animator.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "battle/pathing/IPathBoard.h"
#include "battle/pathing/IPathRequestQueue.h"
#include "battle/role/RoleEntity.h"
#include "battle/role/RoleRollIds.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RoundPay.h"
#include "battle/world/IBattleScreens.h"
#include "battle/world/IBattleShop.h"
#include "battle/world/IBoardSystem.h"
#include "battle/world/RoundCountdownState.h"
#include "battle/world/RoundSetupState.h"
#include "battle/world/IBattleSounds.h"
#include "config/RoleCfg.h"
#include "core/Saturating.h"
#include "core/ConfigTables.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "core/PseudoRandomRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"

namespace quillfen {
namespace {

// The tip naming the role the fight's trim took off the board (the board held `limit`).
void TellTrimmed(const ISystemContainer* context, const std::shared_ptr<RoleEntity>& role, std::size_t limit) {
    if (!role) return;
    // A role the board has no room for leaves it at the fight: the player is told which, and where it went
    // (the bench, or sold when the bench was full).
    const bool benched = role->GetGridCell() != nullptr;
    const std::string text = LocalizedText::Format(benched ? "UI_BoardTrimmed" : "UI_BoardTrimmedSold",
                                                   {Localization::GetText(role->GetCfg().name), std::to_string(limit)});
    if (IBattleScreens* screens = IBattleScreens::Find(context, "ShowTip")) screens->ShowTip(text);
}

constexpr std::string_view Channel = "BattleWorld";

// The setting lives in the engine's store; without an engine (tools, some tests) in memory.
int& SpeedingFallback() {
    static int value = 0;
    return value;
}

template <class T>
std::weak_ptr<T> FindShared(const ISystemContainer* context, BattleWorld::SystemMemo& memo) {
    if (!context) return {};
    // The first system that is a T, in registration order. A container only ever appends (it
    // has no removal), so the one found stays the first, and where none was, only the systems
    // registered since can be one: every role's spawn asks, and the cast of every system was
    // the most of a spawn's lookups.
    const auto& all = context->GetAll();
    if (memo.context != context || memo.scanned > all.size()) memo = {context};
    if (memo.entry) {
        if (memo.at < all.size() && all[memo.at].get() == memo.entry) {
            return std::shared_ptr<T>(all[memo.at], static_cast<T*>(memo.found));
        }
        memo = {context};
    }
    for (; memo.scanned < all.size(); ++memo.scanned) {
        if (auto found = std::dynamic_pointer_cast<T>(all[memo.scanned])) {
            memo.at = memo.scanned;
            memo.entry = all[memo.scanned].get();
            memo.found = found.get();
            return found;
        }
    }
    return {};
}

void Erase(BattleWorld::RoleList& list, const std::shared_ptr<RoleEntity>& role) {
    list.erase(std::remove(list.begin(), list.end(), role), list.end());
}

}  // namespace

BattleWorld::BattleWorld() = default;

namespace {

// One list's animation walk. Only an animation event can change the lists (kill a role, move it
// to another list, let it go), and an animator calls the hook before its step's first event:
// until then the list is walked in place, and at the hook it is copied whole, as the walk used
// to copy it before it began, and the walk goes on through the copy from the next role. The
// order, and the roles the walk holds from then to its end, are the same as the copy's.
struct AnimationWalk {
    const BattleWorld::RoleList* list;
    BattleWorld::RoleList* copy;
    std::size_t at = 0;
    bool copied = false;

    static void Copy(void* context) {
        auto* walk = static_cast<AnimationWalk*>(context);
        if (walk->copied) return;
        walk->copy->assign(walk->list->begin(), walk->list->end());
        walk->copied = true;
    }
};

engine::Animator* AnimatorOf(RoleEntity& role) {
    IRoleView* view = role.GetLogicGameObject();
    return view ? view->GetAnimator() : nullptr;
}

}  // namespace

void BattleWorld::LogicTick(int ms) {
    stateMachine_.Tick(ms);
    const float seconds = static_cast<float>(ms) * 0.001f;
    for (const RoleList* list : {&playerRoles, &monsterRoles, &deadRoles}) {
        AnimationWalk walk{list, &animatedRoles_};
        for (; walk.at < list->size(); ++walk.at) {
            if (engine::Animator* animator = AnimatorOf(*(*list)[walk.at])) {
                animator->Advance(seconds, &AnimationWalk::Copy, &walk);
                if (walk.copied) break;
            }
        }
        if (!walk.copied) continue;
        // From here on the list may have changed: the rest of the walk is the copy's.
        const RoleList& roles = animatedRoles_;
        for (std::size_t i = walk.at + 1; i < roles.size(); ++i) {
            if (engine::Animator* animator = AnimatorOf(*roles[i])) animator->Advance(seconds);
        }
        animatedRoles_.clear();
    }
}

int BattleWorld::GetOwnedRoleLevel(const RoleCfg& cfg) const {
    const RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>();
    return roles ? roles->GetRoleLevel(cfg.className) : 0;
}

BattleModeSystem* BattleWorld::GetMode() const {
    const ISystemContainer* context = GetContext();
    return context ? context->Get<BattleModeSystem>() : nullptr;
}

IBoardSystem* BattleWorld::GetBoard() const {
    const ISystemContainer* context = GetContext();
    return context ? context->Get<IBoardSystem>(IBoardSystem::RegisteredName) : nullptr;
}

std::weak_ptr<IPathBoard> BattleWorld::GetPathBoard() const {
    return FindShared<IPathBoard>(GetContext(), pathBoardMemo_);
}

std::weak_ptr<IPathRequestQueue> BattleWorld::GetPathRequestQueue() const {
    return FindShared<IPathRequestQueue>(GetContext(), pathQueueMemo_);
}

BattleWorld::RoleList BattleWorld::GetRoles(Camp camp) const {
    return camp == Camp::Player ? playerRoles : monsterRoles;
}

BattleWorld::RoleList BattleWorld::GetOpponents(Camp camp) const {
    return camp == Camp::Player ? monsterRoles : playerRoles;
}

BattleWorld::RoleList BattleWorld::PickRandomAllies(const std::shared_ptr<RoleEntity>& role, int count) const {
    RoleList result{role};
    RoleList candidates = GetRoles(role->GetCamp());
    Erase(candidates, role);
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        const auto pick = static_cast<std::size_t>(
            engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(candidates.size())));
        result.push_back(candidates[pick]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return result;
}

bool BattleWorld::SpawnRole(Camp camp, const std::shared_ptr<RoleEntity>& role, engine::Vector3 position,
                            engine::Quaternion rotation) {
    role->SetCamp(camp);
    role->Spawn(*this, position, rotation);
    spawnedRoleIds_.insert(role->GetId());
    role->ResetForBattle();
    RoleList* list = camp == Camp::Monster ? &monsterRoles : camp == Camp::Player ? &playerRoles : nullptr;
    if (!list) return false;
    if (std::find(list->begin(), list->end(), role) != list->end()) return false;
    list->push_back(role);
    RegisterEntity(role);
    return true;
}

void BattleWorld::RemoveRole(const std::shared_ptr<RoleEntity>& role) {
    if (!role) return;
    if (role->GetCamp() == Camp::Player) {
        Erase(playerRoles, role);
        UnregisterEntity(*role);
    } else if (role->GetCamp() == Camp::Monster) {
        Erase(monsterRoles, role);
        UnregisterEntity(*role);
    }
    role->UnregisterRandomRolls();
}

void BattleWorld::WithdrawRoleToKeepSlot(IBoardCell& slot) {
    IBoardSystem* board = GetBoard();
    if (!board) {
        engine::Log::Error(Channel, "No board system to withdraw a role to");
        return;
    }
    for (IBoardCell* keep : board->GetKeepCells()) {
        if (keep && !keep->GetRole()) {
            keep->MoveFrom(slot);
            return;
        }
    }
    const std::shared_ptr<RoleEntity> role = slot.GetRole();
    slot.RemoveRole();
    const ISystemContainer* context = GetContext();
    if (auto* shop = context ? context->Get<IBattleShop>(IBattleShop::RegisteredName) : nullptr) {
        if (role) shop->SellRole(role);
    } else {
        engine::Log::Error(Channel, "No battle shop to sell a withdrawn role");
    }
}

void BattleWorld::EnqueueWave(MonsterWave wave) {
    WaveQueue queue;
    queue.push_back(std::move(wave));
    SetWaves(std::move(queue));
}

void BattleWorld::SetWaves(WaveQueue waves) {
    waves_ = std::move(waves);
    ClearRoleLists();
}

std::optional<MonsterWave> BattleWorld::DequeueWave() {
    if (!HasQueuedWave()) return std::nullopt;
    MonsterWave wave = std::move(waves_->front());
    waves_->pop_front();
    return wave;
}

void BattleWorld::ClearRoleLists() {
    playerRoles.clear();
    monsterRoles.clear();
    deadRoles.clear();
}

void BattleWorld::StartRoundSetup() {
    stateMachine_.ChangeState(&RoundSetupState::Instance());
}

void BattleWorld::StartBattle() {
    stateMachine_.ChangeState(&RoundCountdownState::Instance());
}

void BattleWorld::PrepareRound() {
    if (BattleModeSystem* mode = GetMode()) mode->PrepareRound();
}

BattleWorld::BoardRoom BattleWorld::GetBoardRoom() const {
    BoardRoom result;
    BattleModeSystem* mode = GetMode();
    const IBoardSystem* board = GetBoard();
    if (!mode || !board) return result;
    const RunStats& stats = mode->GetRunStats();
    result.room = std::max(stats.GetPopulation() + stats.GetTempPopulation(), 0);
    std::vector<std::shared_ptr<RoleEntity>> standing;
    for (const IBoardCell* cell : board->GetPlayerCells()) {
        if (cell && cell->GetRole()) standing.push_back(cell->GetRole());
    }
    result.standing = static_cast<int>(standing.size());
    // The trim takes the role of the first occupied cell until the board fits its room (PrepareFight).
    const std::size_t over = standing.size() > static_cast<std::size_t>(result.room)
                                 ? standing.size() - static_cast<std::size_t>(result.room)
                                 : 0;
    result.overRoom.assign(standing.begin(), standing.begin() + static_cast<std::ptrdiff_t>(over));
    std::size_t freeBench = 0;
    for (const IBoardCell* cell : board->GetKeepCells()) {
        if (cell && !cell->GetRole()) ++freeBench;
    }
    result.benchTakesThem = freeBench >= over;
    return result;
}

void BattleWorld::PrepareFight() {
    BattleModeSystem* mode = GetMode();
    IBoardSystem* board = GetBoard();
    if (mode && board) {
        RunStats& stats = mode->GetRunStats();
        const auto limit = static_cast<std::size_t>(std::max(stats.GetPopulation() + stats.GetTempPopulation(), 0));
        while (playerRoles.size() > limit) {
            IBoardCell* source = nullptr;
            for (IBoardCell* cell : board->GetPlayerCells()) {
                if (cell && cell->GetRole()) {
                    source = cell;
                    break;
                }
            }
            if (!source) break;
            const std::size_t before = playerRoles.size();
            const std::shared_ptr<RoleEntity> trimmed = source->GetRole();
            WithdrawRoleToKeepSlot(*source);
            TellTrimmed(GetContext(), trimmed, limit);
            if (playerRoles.size() >= before) {
                // A cell that did not let its role go would keep us here for ever.
                engine::Log::Error(Channel, "A player cell kept its role while the board was trimmed");
                break;
            }
        }
    }
    if (mode) mode->PrepareFight();
}

bool BattleWorld::CheckBattleOver() {
    const bool won = monsterRoles.empty();
    int damage = 0;
    BattleModeSystem* mode = GetMode();
    if (won) {
        if (mode) mode->GetRunStats().SetAllWinCount(Saturating::Add(mode->GetRunStats().GetAllWinCount(), 1));
    } else {
        for (const auto& role : monsterRoles) damage = Saturating::Add(damage, role->GetCfg().level);
        if (mode) mode->GetRunStats().SetAllLoseCount(Saturating::Add(mode->GetRunStats().GetAllLoseCount(), 1));
    }
    const Camp winner = won ? Camp::Player : Camp::Monster;
    dispatcher_.DispatchTelegram(MessageDispatcher::NoSender, MessageDispatcher::AnyEntity, EventIds::BattleOver,
                                 winner);
    if (IBattleSounds* sounds = IBattleSounds::Find(GetContext(), "PlaySound")) {
        sounds->PlaySound(won ? "Battle_Win" : "Battle_Lose");
    }
    if (battleData_) {
        battleData_->LastWin = won;
        // The run's streaks: consecutive won or lost fights, the keys the Endless streak coins are read by.
        // A result ends the other streak.
        std::int32_t& streak = won ? battleData_->WinCount : battleData_->LoseCount;
        // The Endless pay's preview counts the streak the same way.
        streak = RoundPay::StreakAfter(streak);
        (won ? battleData_->LoseCount : battleData_->WinCount) = 0;
    }
    lastLifeLost_ = damage;
    if (mode) {
        mode->ApplyRoundResult(won, damage);
    } else {
        engine::Log::Error(Channel, "No battle mode to hand the fight's result to");
    }
    return battleData_ ? battleData_->LastWin : won;
}

void BattleWorld::EndRound() {
    BattleModeSystem* mode = GetMode();
    if (!mode) {
        engine::Log::Error(Channel, "No battle mode to end the round");
        return;
    }
    mode->OnRoundOver();
    if (mode->TryFinishRound()) return;
    if (HasQueuedWave()) {
        ClearRoleLists();
        StartRoundSetup();
        return;
    }
    mode->SettleFightRewards(battleData_ && battleData_->LastWin);
    ClearRoleLists();
}

bool BattleWorld::IsSpeeding() const {
    engine::Engine* engine = engine::Engine::TryCurrent();
    const int value = engine ? engine->Settings().GetInt(SpeedingKey, 0) : SpeedingFallback();
    return value != 0;
}

void BattleWorld::SetSpeeding(bool on, bool apply) {
    if (engine::Engine* engine = engine::Engine::TryCurrent()) {
        engine->Settings().SetInt(SpeedingKey, on ? 1 : 0);
    } else {
        SpeedingFallback() = on ? 1 : 0;
    }
    if (apply) engine::Time::SetTimeScale(on ? SpeedTimeScale : 1.0f);
}

void BattleWorld::ApplySpeeding() {
    if (IsSpeeding()) engine::Time::SetTimeScale(SpeedTimeScale);
}

void BattleWorld::ResetTimeScale() {
    engine::Time::SetTimeScale(1.0f);
}

void BattleWorld::Destroy() {
    for (const RoleList* list : {&playerRoles, &monsterRoles, &deadRoles}) {
        for (const auto& role : *list) role->UnregisterRandomRolls();
    }
    PseudoRandomRegistry& rolls = PseudoRandomRegistry::Instance();
    for (const std::int32_t id : spawnedRoleIds_) {
        rolls.Unregister(RoleRollIds::DodgeRollIdOf(id));
        rolls.Unregister(RoleRollIds::CriticalRollIdOf(id));
    }
    spawnedRoleIds_.clear();
    ResetTimeScale();
}

void BattleWorld::Save(ModeSaveData& data) {
    if (data.BattleData) Save(*data.BattleData);
}

void BattleWorld::Restore(ModeSaveData& data) {
    Restore(data.BattleData);
}

void BattleWorld::Load(ModeSaveData& data) {
    Load(data.BattleData);
}

void BattleWorld::Restore(std::shared_ptr<BattleData> data) {
    battleData_ = std::move(data);
}

void BattleWorld::Load(std::shared_ptr<BattleData> data) {
    battleData_ = std::move(data);
    if (!battleData_) return;
    IBoardSystem* board = GetBoard();
    if (!board) {
        engine::Log::Error(Channel, "No board system to put the saved roles on");
        return;
    }
    // The record is outside input: an id without a row or an index past the
    // cells is logged and skipped, and the rest still loads.
    const auto place = [this](const std::vector<std::string>& ids, const std::vector<IBoardCell*>& cells,
                              std::string_view what) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i].empty()) continue;
            if (i >= cells.size() || !cells[i]) {
                engine::Log::Warning(Channel, "Saved " + std::string(what) + " role " + ids[i] + " at index " +
                                                  std::to_string(i) + " has no cell; skipped");
                continue;
            }
            const RoleCfg* cfg = ConfigTables::Get<RoleCfg>(ids[i]);
            if (!cfg) {
                engine::Log::Warning(Channel,
                                     "Saved " + std::string(what) + " role " + ids[i] + " has no RoleCfg row; skipped");
                continue;
            }
            cells[i]->SetRole(RoleEntity::Create(*cfg, GetOwnedRoleLevel(*cfg)));
        }
    };
    place(battleData_->PlayerRoles, board->GetPlayerCells(), "player");
    place(battleData_->KeepRoles, board->GetKeepCells(), "bench");
}

}  // namespace quillfen
