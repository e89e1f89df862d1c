/*
 * Turns the fight-start event into buffs. Activation and deactivation only add and remove the
 * listener; the work happens in the handler, which checks the talent row, buff row, world and side
 * before it touches a role.
 */
#include "battle/talents/BuffTalent.h"

#include "battle/role/BattleRuntime.h"
#include "battle/role/BuffBase.h"
#include "battle/role/PropertyId.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "config/BuffCfg.h"
#include "config/TalentCfg.h"
#include "core/Camp.h"
#include "core/ConfigTables.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "TalentSystem";
}

BuffTalent::~BuffTalent() {
    // The event centre holds a raw `this`; inside a destructor this call runs this class's own
    // version.
    Deactivate();
}

void BuffTalent::Activate() {
    TalentBase::Activate();
    EventCenter::Instance().AddListener(RoundEventKeys::FightStarted, this, &BuffTalent::OnFightStart);
}

void BuffTalent::Deactivate() {
    TalentBase::Deactivate();
    EventCenter::Instance().RemoveListener(RoundEventKeys::FightStarted, this, &BuffTalent::OnFightStart);
}

void BuffTalent::OnFightStart() {
    const TalentCfg* cfg = GetCfg();
    if (!cfg) return;
    const BuffCfg* buffRow = ConfigTables::Get<BuffCfg>(cfg->buffId);
    if (!buffRow || !buffRow->properties) {
        // Nothing to give: this talent sits the fight out, the other listeners still run.
        engine::Log::Error(Channel, "talent " + GetId() + ": buff " + cfg->buffId +
                                        (buffRow ? " has no property to carry the value" : " has no row"));
        return;
    }
    BattleWorld* world = BattleRuntime::GetOptionalSystem<BattleWorld>(BattleWorld::ClassName);
    if (!world) return;
    const Camp camp = static_cast<Camp>(cfg->camp);
    // The side is a plain config number, so a value that is neither side gives no buff.
    if (camp != Camp::Player && camp != Camp::Monster) return;
    // Read once, so each role in this fight gets the same value.
    const float value = GetValue();
    const auto property = static_cast<PropertyId>(buffRow->properties->propertyId);
    for (const auto& role : world->GetRoles(camp)) {
        // Each role gets its own buff object, and the value goes in before AddBuff hands it over.
        std::shared_ptr<BuffBase> buff = BuffBase::Create(cfg->buffId);
        if (!buff) continue;
        buff->SetPropertyData(property, value);
        role->AddBuff(buff);
    }
}

}  // namespace quillfen
