/*
 * Builds a running fate battle for a test. SetUp registers a world and the two fate systems in one
 * container, and the static senders then drive those systems by publishing round and board events
 * through the shared EventCenter. A test writes its table rows first, makes roles from them, and
 * lists the roles in the world before announcing them.
 */
#include "support/FateFixture.h"

#include "battle/board/BoardEventIds.h"
#include "battle/role/BuffBase.h"
#include "battle/world/RoundEventKeys.h"
#include "core/EventCenter.h"

namespace quillfen::test {

void FateFixture::SetUp() {
    RoleFixture::SetUp();
    battleWorld = &container.Register<BattleWorld>();
    fates = &container.Register<FateSystem>();
    fateEffects = &container.Register<FateEffectSystem>();
    fates->Init();
    fateEffects->Init();
    // The record starts after both Init calls, so an event published during them is not in
    // `changes`.
    EventCenter::Instance().AddListener(FateSystem::FatesChangedKey, this, &FateFixture::OnFatesChanged);
}

void FateFixture::TearDown() {
    EventCenter::Instance().RemoveListener(FateSystem::FatesChangedKey, this, &FateFixture::OnFatesChanged);
    // Undone in the reverse order of SetUp: the effects go before the fates, and the world lets go
    // of its roles before the role fixture's own teardown.
    fateEffects->Destroy();
    fates->Destroy();
    battleWorld->playerRoles.clear();
    battleWorld->monsterRoles.clear();
    RoleFixture::TearDown();
}

void FateFixture::AddFateRow(const std::string& id, const std::vector<FateStep>& steps) {
    std::string row = id + "|Icon/" + id + "|Name_" + id + "|Desc|Detail|Group|" + id;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i < steps.size()) {
            row += "|" + std::to_string(steps[i].type) + "|" + std::to_string(steps[i].count) + "|" + steps[i].param;
        } else {
            // A missing step still takes its three cells, so a row has 7 + 9 = 16 columns. F1 with
            // the one step {1, 2, "x"} ends in |F1|1|2|x||||||, and a fourth step would be
            // ignored.
            row += "|||";
        }
    }
    fateRows_.push_back(row);
    std::string text;
    // The text is rebuilt from every row added so far, so a later call keeps the earlier fates.
    // The line break goes only between rows.
    for (const std::string& line : fateRows_) text += (text.empty() ? "" : "\n") + line;
    tables.Set("FateCfg", text);
}

void FateFixture::AddFateRole(const std::string& id, const std::string& fates, const std::string& activeSkill) {
    RoleRowBuilder spec;
    spec.id = id;
    spec.className = id;
    spec.fates = fates;
    spec.activeSkillId = activeSkill;
    AddRoleRow(spec);
}

std::shared_ptr<RoleEntity> FateFixture::MakeFor(Camp camp, const std::string& rowId) {
    std::shared_ptr<RoleEntity> role = MakeRole(rowId);
    role->SetCamp(camp);
    return role;
}

std::shared_ptr<RoleEntity> FateFixture::Field(Camp camp, const std::string& rowId) {
    std::shared_ptr<RoleEntity> role = MakeFor(camp, rowId);
    (camp == Camp::Player ? battleWorld->playerRoles : battleWorld->monsterRoles).push_back(role);
    return role;
}

void FateFixture::Placed(const std::shared_ptr<RoleEntity>& role) {
    EventCenter::Instance().Publish(BoardEventIds::BoardRoleSpawned, role);
}

void FateFixture::Removed(const std::shared_ptr<RoleEntity>& role) {
    EventCenter::Instance().Publish(BoardEventIds::BoardRoleRemoved, role);
}

void FateFixture::RoundSetup() {
    EventCenter::Instance().Publish(RoundEventKeys::RoundSetupStarted);
}

void FateFixture::FightStart() {
    EventCenter::Instance().Publish(RoundEventKeys::FightEntered);
}

FateSystem::FateEntry* FateFixture::Entry(FateSystem::FateTable& side, const std::string& fateId) {
    // Looked up with find, since indexing the map would add an entry for an unknown fate.
    const auto found = side.byId.find(fateId);
    return found == side.byId.end() ? nullptr : found->second.get();
}

int FateFixture::BuffCount(const RoleEntity& role, const std::string& buffId) {
    int count = 0;
    for (const BuffBase* buff : role.GetAbilities().GetBuffs()) {
        if (buff && buff->GetId() == buffId && !buff->IsRemoved()) ++count;
    }
    return count;
}

void FateFixture::OnFatesChanged(bool onlyReached) {
    changes.push_back(onlyReached);
}

}  // namespace quillfen::test
