// The support-skill fixture: the skill fixture plus a real battle world in the
// battle container, so that the skills see the camp lists and the random pick
// of allies the fight gives them. Roles join that world's lists the way the
// board spawns them; the tests wound, kill and cast by hand, script the
// integer draws of the shared random source and count them. A test buff class
// records the order in which its buffs reach their roles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/BattleWorld.h"
#include "support/SkillFixture.h"

namespace quillfen::test {

// A buff that writes the name of the role's row into the log when it is added.
class OrderedBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "OrderedBuff";
    static inline std::vector<const RoleEntity*>* addLog = nullptr;
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;
};

class SupportSkillFixture : public SkillFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A role of the row spawned into the battle world for the camp, at full Health.
    std::shared_ptr<RoleEntity> Join(Camp camp, const std::string& rowId = "Hero", engine::Vector3 position = {});
    // The role's current Health set to `health` (no callbacks, no pop-up).
    static void SetHealth(const std::shared_ptr<RoleEntity>& role, float health);
    // Dies from a hit, as in a fight; the world keeps listing it until its next sweep.
    void Kill(const std::shared_ptr<RoleEntity>& role);
    // Logic steps of 33 ms for the roles of the battle world (then the effects and projectiles).
    void StepWorld(int steps = 1);
    // Full Power, the special skill cast and its attack point raised.
    void CastSpecial(const std::shared_ptr<RoleEntity>& role);
    // Integer draws: Range(min, max) gives min + offset, for each offset in turn.
    void ScriptPicks(std::vector<std::uint32_t> offsets);
    std::size_t DrawsTaken() const { return script_ ? script_->DrawsTaken() : 0; }
    // The roles the OrderedBuff reached, in order.
    std::vector<const RoleEntity*> buffed;

    BattleWorld* battleWorld = nullptr;

private:
    std::vector<std::shared_ptr<RoleEntity>> joined_;
    engine::ScriptedRandom* script_ = nullptr;
    std::unique_ptr<ScopedRandom> scope_;
};

}  // namespace quillfen::test
