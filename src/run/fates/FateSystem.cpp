/*
 * Keeps one table of fate entries per side, fed by board events. Placing or removing a role edits
 * its camp's table; entering a fight discards both tables, recounts them from the battle world and
 * applies the reached steps, player side first. An entry counts different className values, while
 * its roles list keeps the role objects that member buffs go to. Levels are worked out from that
 * count where they are needed, so the stored level field serves only those who read the lists
 * through the two getters. Survive rewards are counted in a separate table that leaves both sides
 * alone.
 */
#include "run/fates/FateSystem.h"

#include <algorithm>

#include "battle/board/BoardEventIds.h"
#include "battle/role/BuffBase.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "config/FateCfg.h"
#include "config/FateEffectData.h"
#include "config/FateRules.h"
#include "config/RoleCfg.h"
#include "core/ConfigParse.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "run/fates/FateEffectSystem.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "FateSystem";

// The role a board event names, or null (logged).
std::shared_ptr<RoleEntity> RoleArgument(const std::shared_ptr<RoleEntity>& role, std::string_view handler) {
    if (role) return role;
    engine::Log::Error(Channel, std::string(handler) + " needs the role as its first argument; nothing counted");
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- FateEntry

void FateSystem::FateEntry::AddMember(const std::shared_ptr<RoleEntity>& role) {
    memberKeys.insert(role->GetCfg().className.str());
    roles.push_back(role);
}

// The keys are rebuilt from the roles left because two role objects can share a className. With
// classes A, A and B standing, the count is 2; taking out one A leaves it at 2, taking out B
// instead leaves 1.
void FateSystem::FateEntry::RemoveMember(const std::shared_ptr<RoleEntity>& role) {
    memberKeys.clear();
    std::erase(roles, role);
    for (const std::shared_ptr<RoleEntity>& other : roles) memberKeys.insert(other->GetCfg().className.str());
}

// Both containers share the same entries, so they are emptied together; clearing just one would
// keep the entries, and the roles they hold, alive through the other.
void FateSystem::FateTable::Clear() {
    byId.clear();
    list.clear();
}

// ---------------------------------------------------------------- lifecycle

void FateSystem::Init() {
    EventCenter& events = EventCenter::Instance();
    // Each listener is registered with this object's own pointer, so a key and handler pair added
    // here needs its match in Destroy.
    events.AddListener(RoundEventKeys::RoundSetupStarted, this, &FateSystem::OnRoundSetup);
    events.AddListener(BoardEventIds::BoardRoleSpawned, this, &FateSystem::OnRolePlaced);
    events.AddListener(BoardEventIds::BoardRoleRemoved, this, &FateSystem::OnRoleRemoved);
    events.AddListener(RoundEventKeys::FightEntered, this, &FateSystem::OnFightStart);
}

void FateSystem::Destroy() {
    EventCenter& events = EventCenter::Instance();
    events.RemoveListener(RoundEventKeys::RoundSetupStarted, this, &FateSystem::OnRoundSetup);
    events.RemoveListener(BoardEventIds::BoardRoleSpawned, this, &FateSystem::OnRolePlaced);
    events.RemoveListener(BoardEventIds::BoardRoleRemoved, this, &FateSystem::OnRoleRemoved);
    events.RemoveListener(RoundEventKeys::FightEntered, this, &FateSystem::OnFightStart);
    // The entries hold the roles; the scene's roles should not outlive it here.
    playerFates.Clear();
    enemyFates.Clear();
}

// ---------------------------------------------------------------- counting

void FateSystem::AddRole(const std::shared_ptr<RoleEntity>& role, FateTable& side) {
    if (!role) return;
    for (const std::string& fateId : role->GetAbilities().GetFateIds()) {
        // Indexing puts a null pointer under an id not met before, and entry is a reference to
        // that slot, so the assignment below fills the map while the list gets the same object.
        // The warning about a missing row sits in the same branch, so it comes once per new entry
        // and not once per role.
        std::shared_ptr<FateEntry>& entry = side.byId[fateId];
        if (!entry) {
            entry = std::make_shared<FateEntry>(role->GetCamp(), fateId);
            side.list.push_back(entry);
            if (!FindCfg(fateId)) {
                engine::Log::Warning(Channel, "Role " + role->GetCfg().id + " names fate " + fateId +
                                                  ", which has no FateCfg row: it is counted but reaches no step");
            }
        }
        entry->AddMember(role);
    }
}

void FateSystem::RemoveRole(const std::shared_ptr<RoleEntity>& role, FateTable& side) {
    if (!role) return;
    for (const std::string& fateId : role->GetAbilities().GetFateIds()) {
        const auto found = side.byId.find(fateId);
        if (found == side.byId.end()) continue;
        // Copied, not referenced: erasing the map node below would destroy the pointer that the
        // list erase still has to compare with.
        const std::shared_ptr<FateEntry> entry = found->second;
        entry->RemoveMember(role);
        if (entry->GetMemberCount() == 0) {
            side.byId.erase(found);
            std::erase(side.list, entry);
        }
    }
}

void FateSystem::RebuildSide(const std::vector<std::shared_ptr<RoleEntity>>& roles, FateTable& side) {
    side.Clear();
    for (const std::shared_ptr<RoleEntity>& role : roles) AddRole(role, side);
}

// ---------------------------------------------------------------- readers

const FateCfg* FateSystem::FindCfg(const std::string& fateId) {
    return ConfigTables::Get<FateCfg>(fateId);
}

std::int32_t FateSystem::ReachedLevel(const std::string& fateId, std::int32_t memberCount) {
    const FateCfg* cfg = FindCfg(fateId);
    // A missing row and a count below the first step both come out as -1, so callers need a single
    // test.
    return cfg ? FateRules::ReachedStep(*cfg, memberCount) : -1;
}

// Adding or removing members leaves the level field as it was, so it is refreshed here on each
// read. A caller that keeps the list across a board change sees old levels until it asks again.
// Reordering by a reader lasts only until the side is rebuilt, so it does not decide the order of
// effects at fight start.
FateSystem::EntryList& FateSystem::GetPlayerFates() {
    for (const std::shared_ptr<FateEntry>& entry : playerFates.list) {
        entry->level = ReachedLevel(entry->fateId, entry->GetMemberCount());
    }
    return playerFates.list;
}

FateSystem::EntryList& FateSystem::GetEnemyFates() {
    for (const std::shared_ptr<FateEntry>& entry : enemyFates.list) {
        entry->level = ReachedLevel(entry->fateId, entry->GetMemberCount());
    }
    return enemyFates.list;
}

std::vector<BattleItemEntry> FateSystem::GetSurviveRewards() const {
    std::vector<BattleItemEntry> rewards;
    const BattleWorld* world = GetContext() ? GetContext()->Get<BattleWorld>() : nullptr;
    if (!world) {
        engine::Log::Warning(Channel, "No battle world: the fates pay no survive reward");
        return rewards;
    }
    // A table of its own, so the panels' tables stay as the fight start left them.
    FateSystem counter;
    FateTable survivors;
    // RebuildSide works only on the table it is given. It is not const, so this const method calls
    // it on a local system, which is never initialised and therefore listens to no event.
    counter.RebuildSide(world->playerRoles, survivors);
    for (const std::shared_ptr<FateEntry>& entry : survivors.list) {
        const FateCfg* cfg = FindCfg(entry->fateId);
        if (!cfg) continue;
        // The step follows the roles in the list now, not those that began the fight. If a fate's
        // steps need 2 and 4 members, a side that began with 4 different classes and has 3 left is
        // paid for the first step.
        const std::int32_t level = FateRules::ReachedStep(*cfg, entry->GetMemberCount());
        if (level < 0) continue;
        const FateEffectData& step = (*cfg->effects)[static_cast<std::size_t>(level)];
        // Only the reached step is looked at: a reward on a lower step is not paid once a higher
        // step of another type is reached.
        if (step.effectType != FateEffectType::SurviveRewards) continue;
        if (std::optional<BattleItemEntry> reward = BattleItemEntry::Parse(step.param)) {
            rewards.push_back(std::move(*reward));
        }
    }
    return rewards;
}

// ---------------------------------------------------------------- effects

void FateSystem::ApplyReachedEffects(FateTable& side) {
    // A copy: a buff's add hook may reach back into the battle while we walk.
    const EntryList entries = side.list;
    for (const std::shared_ptr<FateEntry>& entry : entries) {
        const FateCfg* cfg = FindCfg(entry->fateId);
        if (!cfg) continue;
        const std::int32_t level = FateRules::ReachedStep(*cfg, entry->GetMemberCount());
        // Must come before the index below, since -1 cast to an unsigned size would become a huge
        // position.
        if (level < 0) continue;
        // Steps do not add up: at level 2 only the third step is carried out, not the two under
        // it.
        ApplyEffect((*cfg->effects)[static_cast<std::size_t>(level)], *entry);
    }
}

void FateSystem::AddBuffs(const std::vector<std::shared_ptr<RoleEntity>>& roles, const std::string& buffId,
                          bool skipHolders) const {
    for (const std::shared_ptr<RoleEntity>& role : roles) {
        if (!role) continue;
        // Tested at the moment of adding: a buff given by an earlier fate counts.
        if (skipHolders && role->GetAbilities().HasBuff(buffId)) continue;
        // Create is called once per role, so that each AddBuff is given the result of its own
        // call; an id that yields no buff is passed over.
        if (const std::shared_ptr<BuffBase> buff = BuffBase::Create(buffId)) role->AddBuff(buff);
    }
}

void FateSystem::ApplyEffect(const FateEffectData& step, const FateEntry& entry) {
    ISystemContainer* context = GetContext();
    BattleWorld* world = context ? context->Get<BattleWorld>() : nullptr;
    switch (step.effectType) {
        case FateEffectType::FateMemberBuff:
            // No test for a buff already there: a role standing twice gets two, and its group rule keeps one.
            AddBuffs(std::vector<std::shared_ptr<RoleEntity>>(entry.roles), step.param, false);
            return;
        case FateEffectType::AllyBuff:
        case FateEffectType::FoeBuff: {
            if (!world) {
                engine::Log::Warning(Channel, "No battle world: fate " + entry.fateId + " gives no buff");
                return;
            }
            const bool allies = step.effectType == FateEffectType::AllyBuff;
            // Holders are skipped here, so order matters. The player side is applied first: if one
            // of its fates gives the enemies a buff, an enemy fate that would give its allies the
            // same buff id passes over the roles that already have it.
            AddBuffs(allies ? world->GetRoles(entry.camp) : world->GetOpponents(entry.camp), step.param, true);
            return;
        }
        case FateEffectType::SurviveRewards:
            return;  // paid when the round's last wave is over
        case FateEffectType::MaigcEffect: {
            const std::size_t comma = step.param.find(',');
            const std::string_view param = step.param;
            const std::optional<std::int32_t> kind = ConfigParse::TryParseInt(param.substr(0, comma));
            // Without a comma the whole text is parsed as the kind, so a lone "0" parses and needs
            // the second test. For "0,3" the comma is at 1, the kind is 0 and the value passed on
            // is "3", which charges up to three roles.
            if (!kind || comma == std::string::npos) {
                engine::Log::Warning(Channel, "Fate " + entry.fateId +
                                                  " has a magic text that is not \"kind,value\": \"" + step.param +
                                                  "\"; no effect");
                return;
            }
            FateEffectSystem* magic = context ? context->Get<FateEffectSystem>() : nullptr;
            if (!magic) {
                engine::Log::Warning(Channel, "No fate effect system: fate " + entry.fateId + " has no magic effect");
                return;
            }
            magic->ApplyMagicEffect(entry.camp, *kind, std::string(param.substr(comma + 1)));
            return;
        }
    }
    // Every case above returns, so this is reached only by a type value that none of them names.
    engine::Log::Warning(Channel, "Fate " + entry.fateId + " has a step of unknown type " +
                                      std::to_string(static_cast<std::int32_t>(step.effectType)) + "; no effect");
}

// ---------------------------------------------------------------- handlers

void FateSystem::DispatchChanged(bool onlyReached) {
    EventCenter::Instance().Publish(FatesChangedKey, onlyReached);
}

// Both sides start from nothing here and grow again through the placement events that follow.
void FateSystem::OnRoundSetup() {
    playerFates.Clear();
    enemyFates.Clear();
    DispatchChanged(false);
}

void FateSystem::OnRolePlaced(const std::shared_ptr<RoleEntity>& placed) {
    const std::shared_ptr<RoleEntity> role = RoleArgument(placed, "OnRolePlaced");
    if (!role) return;
    if (role->GetCamp() == Camp::Player) {
        AddRole(role, playerFates);
        // Only the player side's changes are announced; the enemy branch updates its table
        // silently.
        DispatchChanged(false);
    } else {
        AddRole(role, enemyFates);
    }
}

void FateSystem::OnRoleRemoved(const std::shared_ptr<RoleEntity>& placed) {
    const std::shared_ptr<RoleEntity> role = RoleArgument(placed, "OnRoleRemoved");
    if (!role) return;
    if (role->GetCamp() == Camp::Player) {
        RemoveRole(role, playerFates);
        DispatchChanged(false);
    } else {
        RemoveRole(role, enemyFates);
    }
}

void FateSystem::OnFightStart() {
    const BattleWorld* world = GetContext() ? GetContext()->Get<BattleWorld>() : nullptr;
    if (!world) {
        engine::Log::Warning(Channel, "No battle world: the fates are not recounted at fight start");
        return;
    }
    // Recounting from the world replaces whatever the board events had added up, including any
    // order a reader gave the lists. Both sides are recounted before the first effect runs, so a
    // buff's add hook already finds both tables current.
    RebuildSide(world->playerRoles, playerFates);
    RebuildSide(world->monsterRoles, enemyFates);
    ApplyReachedEffects(playerFates);
    ApplyReachedEffects(enemyFates);
    // Published last, so listeners run after the effects of both sides have been applied.
    DispatchChanged(true);
}

}  // namespace quillfen
