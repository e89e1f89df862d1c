// The fate fixture: the role fixture's tables and stand-ins, plus a battle
// container holding a real BattleWorld, the fate system and the fate effect
// system (both initialised, so they hear the round and board events), fate
// rows written inline, and a record of the fates-changed events. Tests put
// roles into the world's camp lists and dispatch the board's events
// themselves, as the cells do.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/world/BattleWorld.h"
#include "core/SystemContainer.h"
#include "run/fates/FateEffectSystem.h"
#include "run/fates/FateSystem.h"
#include "support/RoleFixture.h"

namespace quillfen::test {

// One step of a fate row: type, members required, parameter.
struct FateStep {
    int type;
    int count;
    std::string param;
};

class FateFixture : public RoleFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fate row with up to three steps; add before the first fate is read.
    void AddFateRow(const std::string& id, const std::vector<FateStep>& steps);
    // A role row of its own key (className = id) naming the fates, e.g. "F1|F2|".
    void AddFateRole(const std::string& id, const std::string& fates, const std::string& activeSkill = "0");
    // A role of the row with its camp set, not yet in any list.
    std::shared_ptr<RoleEntity> MakeFor(Camp camp, const std::string& rowId);
    // A role of the row put into the world's list of the camp.
    std::shared_ptr<RoleEntity> Field(Camp camp, const std::string& rowId);

    static void Placed(const std::shared_ptr<RoleEntity>& role);
    static void Removed(const std::shared_ptr<RoleEntity>& role);
    static void RoundSetup();
    static void FightStart();

    // The entry of the fate on the side, or null.
    static FateSystem::FateEntry* Entry(FateSystem::FateTable& side, const std::string& fateId);
    // How many buffs of the id the role carries (replaced ones left out).
    static int BuffCount(const RoleEntity& role, const std::string& buffId);

    SystemContainer container;
    BattleWorld* battleWorld = nullptr;
    FateSystem* fates = nullptr;
    FateEffectSystem* fateEffects = nullptr;
    std::vector<bool> changes;  // the onlyReached argument of every fates-changed event

private:
    void OnFatesChanged(bool onlyReached);
    std::vector<std::string> fateRows_;
};

}  // namespace quillfen::test
