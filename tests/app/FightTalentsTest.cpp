// The lobby's talents in the game's own headless fight: a learned buff talent
// of the shipped tables gives its buff to every player role when the fight
// starts, with the talent's value, and nothing to the enemies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FightScene.h"
#include "battle/role/BuffBase.h"
#include "battle/role/RoleAbilities.h"
#include "battle/role/RoleEntity.h"
#include "battle/talents/BattlePropertyTalent.h"
#include "battle/talents/BuffTalent.h"
#include "battle/talents/RegisterTalentKinds.h"
#include "battle/world/BattleWorld.h"
#include "config/BuffCfg.h"
#include "config/TalentCfg.h"
#include "core/ConfigTables.h"
#include "meta/progression/TalentFactory.h"
#include "meta/progression/TalentSystem.h"
#include "support/HeadlessEngine.h"
#include "support/ScopedLobby.h"
#include "support/ShippedFightTables.h"

namespace quillfen::test {
namespace {

std::vector<float> TalentBuffs(const BattleWorld::RoleList& roles) {
    std::vector<float> values;
    for (const auto& role : roles)
        for (BuffBase* buff : role->GetAbilities().GetBuffs())
            if (buff->GetCfg().id == "Buff_TalentAttack") values.push_back(buff->GetPropertyData()->value);
    return values;
}

TEST(FightTalents, ALearnedBuffTalentIsOnEveryPlayerRoleWhenTheFightStarts) {
    ASSERT_NO_FATAL_FAILURE(LoadShippedFightTables());
    RegisterTalentKinds();
    {
        ScopedLobby lobby;
        ASSERT_TRUE(lobby.Talents().Upgrade("Talent_Attack"));  // the new player's one point: level 1

        const std::vector<const RoleCfg*> roles = FightScene::FightableRoles();
        ASSERT_GE(roles.size(), 8u);
        HeadlessEngine engine(FightScene::FrameSeconds);
        FightScene scene;
        scene.afterFrame = [&engine](float dt) { engine.AdvanceFrames(1, dt); };
        scene.Build(11, {roles.begin(), roles.begin() + 4}, {roles.begin() + 4, roles.begin() + 8});
        for (int frame = 0; frame < 20000 && scene.CurrentPhase() != FightScene::Phase::Fighting; ++frame)
            scene.Frame();
        ASSERT_EQ(scene.CurrentPhase(), FightScene::Phase::Fighting);

        const float value = ConfigTables::Get<TalentCfg>("Talent_Attack")->value;
        EXPECT_EQ(TalentBuffs(scene.World().playerRoles), std::vector<float>(4, value));
        EXPECT_TRUE(TalentBuffs(scene.World().monsterRoles).empty());
    }
    TalentFactory::Instance().Unregister(BuffTalent::ClassName);
    TalentFactory::Instance().Unregister(BattlePropertyTalent::ClassName);
}

}  // namespace
}  // namespace quillfen::test
