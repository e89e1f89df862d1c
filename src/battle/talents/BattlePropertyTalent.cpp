/*
 * Ties a run-resource change to the mode-start event: activation subscribes, deactivation
 * unsubscribes, and the handler reads the talent's row and value afresh at each event.
 */
#include "battle/talents/BattlePropertyTalent.h"

#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/RunEventKeys.h"
#include "battle/world/RunResource.h"
#include "config/TalentCfg.h"

namespace quillfen {

BattlePropertyTalent::~BattlePropertyTalent() {
    // The listener is registered with a raw `this`, so it has to be gone before the object is.
    Deactivate();
}

void BattlePropertyTalent::Activate() {
    TalentBase::Activate();
    EventCenter::Instance().AddListener(RunEventKeys::ModeStarted, this, &BattlePropertyTalent::OnModeStart);
}

void BattlePropertyTalent::Deactivate() {
    TalentBase::Deactivate();
    EventCenter::Instance().RemoveListener(RunEventKeys::ModeStarted, this, &BattlePropertyTalent::OnModeStart);
}

void BattlePropertyTalent::OnModeStart() {
    const TalentCfg* cfg = GetCfg();
    if (!cfg) return;
    // Without a row or a running mode system the event passes with no change.
    BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>(BattleModeSystem::ClassName);
    if (mode) mode->ChangeResource(static_cast<RunResource>(cfg->runResource), GetValue());
}

}  // namespace quillfen
