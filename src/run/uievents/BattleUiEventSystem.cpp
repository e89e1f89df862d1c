/*
 * Turns six event-centre keys into calls on the run's screens. Init subscribes one handler per key
 * and Destroy removes the same pairs. In between, each handler looks up IRunScreens through its
 * context when the event arrives and passes the event's arguments on; if the lookup gives null,
 * the event is dropped.
 */
#include "run/uievents/BattleUiEventSystem.h"

#include <string>

#include "battle/board/BoardEventIds.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/world/RoundEventKeys.h"
#include "config/FateCfg.h"
#include "config/SkillCfg.h"
#include "engine/core/Log.h"
#include "run/IRunScreens.h"

namespace quillfen {

// The six keys in the order they are subscribed.
void BattleUiEventSystem::Init() {
    EventCenter& events = EventCenter::Instance();
    events.AddListener(BoardEventIds::RoleInfoRequested, this, &BattleUiEventSystem::OnShowRoleDetail);
    events.AddListener(RoundEventKeys::CountdownStarted, this, &BattleUiEventSystem::OnFightCountdown);
    events.AddListener(RoundEventKeys::RoundSetupStarted, this, &BattleUiEventSystem::OnRoundSetup);
    events.AddListener(SkillTipRequested, this, &BattleUiEventSystem::OnShowSkillTip);
    events.AddListener(RoleEventKeys::CardPlaced, this, &BattleUiEventSystem::OnPositionRoleCard);
    events.AddListener(BoardEventIds::RoleCardFlyRequested, this, &BattleUiEventSystem::OnMoveRoleCardToGrid);
}

// Mirrors Init pair by pair. A key added there needs its removal here, or the event centre keeps a
// listener for a system that has already been shut down.
void BattleUiEventSystem::Destroy() {
    EventCenter& events = EventCenter::Instance();
    events.RemoveListener(BoardEventIds::RoleInfoRequested, this, &BattleUiEventSystem::OnShowRoleDetail);
    events.RemoveListener(RoundEventKeys::CountdownStarted, this, &BattleUiEventSystem::OnFightCountdown);
    events.RemoveListener(RoundEventKeys::RoundSetupStarted, this, &BattleUiEventSystem::OnRoundSetup);
    events.RemoveListener(SkillTipRequested, this, &BattleUiEventSystem::OnShowSkillTip);
    events.RemoveListener(RoleEventKeys::CardPlaced, this, &BattleUiEventSystem::OnPositionRoleCard);
    events.RemoveListener(BoardEventIds::RoleCardFlyRequested, this, &BattleUiEventSystem::OnMoveRoleCardToGrid);
}

void BattleUiEventSystem::OnShowRoleDetail(const std::shared_ptr<RoleEntity>& role) {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowRoleDetail")) screens->ShowRoleDetail(role);
}

// Shares ShowFightStart with OnRoundSetup: false here stands for the countdown, true there for a
// new round.
void BattleUiEventSystem::OnFightCountdown() {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowFightStart")) screens->ShowFightStart(false);
}

void BattleUiEventSystem::OnRoundSetup() {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowFightStart")) screens->ShowFightStart(true);
}

void BattleUiEventSystem::OnShowSkillTip(const TipRow& row, engine::Vector3 position, bool fit) {
    // get_if gives null instead of throwing when the variant holds the other type, and the second
    // test checks the stored pointer itself. A null SkillCfg pointer fails this branch, then fails
    // the fate branch because the type differs, so no screen is looked up.
    if (const auto* skill = std::get_if<const SkillCfg*>(&row); skill && *skill) {
        if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowSkillTip"))
            screens->ShowSkillTip(**skill, position, fit);
    } else if (const auto* fate = std::get_if<const FateCfg*>(&row); fate && *fate) {
        if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowFateTip"))
            screens->ShowFateTip(**fate, position, fit);
    }
}

// The position is passed on unconverted, together with the flag that says which space it is in.
void BattleUiEventSystem::OnPositionRoleCard(engine::NodeHandle card, engine::Vector3 position, bool uiPosition) {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "PositionRoleCard"))
        screens->PositionRoleCard(card, position, uiPosition);
}

// onDone is not called here; it travels with the card, so its timing is up to the screens.
void BattleUiEventSystem::OnMoveRoleCardToGrid(engine::NodeHandle card, GridCell* cell, const CardFlightDone& onDone) {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "MoveRoleCardToGrid"))
        screens->MoveRoleCardToGrid(card, cell, onDone);
}

}  // namespace quillfen
