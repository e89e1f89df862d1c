#include "run/uievents/BattleUiEventSystem.h"

#include <any>
#include <string>

#include "battle/board/BoardEventIds.h"
#include "battle/role/RoleEventKeys.h"
#include "battle/world/RoundEventKeys.h"
#include "config/FateCfg.h"
#include "config/SkillCfg.h"
#include "engine/core/Log.h"
#include "run/IRunScreens.h"

namespace quillfen {
namespace {

constexpr std::string_view Channel = "BattleUiEvent";

struct Binding {
    std::string_view key;
    void (BattleUiEventSystem::*handler)(const EventArgs&);
};

// The six keys in the order they are subscribed.
const Binding kBindings[] = {
    {BoardEventIds::RoleInfoRequested, &BattleUiEventSystem::OnShowRoleDetail},
    {RoundEventKeys::CountdownStarted, &BattleUiEventSystem::OnFightCountdown},
    {RoundEventKeys::RoundSetupStarted, &BattleUiEventSystem::OnRoundSetup},
    {BattleUiEventSystem::SkillTipRequested, &BattleUiEventSystem::OnShowSkillTip},
    {RoleEventKeys::CardPlaced, &BattleUiEventSystem::OnPositionRoleCard},
    {BoardEventIds::RoleCardFlyRequested, &BattleUiEventSystem::OnMoveRoleCardToGrid},
};

template <class T>
const T* RowOf(const std::any& value) {
    if (const auto* row = std::any_cast<const T*>(&value)) return *row;
    if (const auto* row = std::any_cast<T*>(&value)) return *row;
    return nullptr;
}

// The argument at `index` as T; logs and gives null when it is missing or of another type.
template <class T>
const T* Arg(const EventArgs& args, std::size_t index, std::string_view event) {
    const T* value = index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
    if (!value)
        engine::Log::Warning(
            Channel, std::string(event) + ": argument " + std::to_string(index) + " is missing or of the wrong type");
    return value;
}

}  // namespace

void BattleUiEventSystem::Init() {
    for (const Binding& binding : kBindings)
        EventCenter::Instance().AddListener(binding.key, EventCallback(this, binding.handler));
}

void BattleUiEventSystem::Destroy() {
    for (const Binding& binding : kBindings)
        EventCenter::Instance().RemoveListener(binding.key, EventCallback(this, binding.handler));
}

void BattleUiEventSystem::OnShowRoleDetail(const EventArgs& args) {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowRoleDetail"))
        screens->ShowRoleDetail(args.empty() ? std::any{} : args[0]);
}

void BattleUiEventSystem::OnFightCountdown(const EventArgs& /*args*/) {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowFightStart")) screens->ShowFightStart(false);
}

void BattleUiEventSystem::OnRoundSetup(const EventArgs& /*args*/) {
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "ShowFightStart")) screens->ShowFightStart(true);
}

void BattleUiEventSystem::OnShowSkillTip(const EventArgs& args) {
    if (args.empty()) return;
    const SkillCfg* skill = RowOf<SkillCfg>(args[0]);
    const FateCfg* fate = skill ? nullptr : RowOf<FateCfg>(args[0]);
    if (!skill && !fate) return;
    const engine::Vector3* position = Arg<engine::Vector3>(args, 1, "Skill tip");
    if (!position) return;
    bool flag = true;
    if (args.size() >= 3) {
        const bool* given = Arg<bool>(args, 2, "Skill tip");
        if (!given) return;
        flag = *given;
    }
    IRunScreens* screens = IRunScreens::Find(GetContext(), skill ? "ShowSkillTip" : "ShowFateTip");
    if (!screens) return;
    if (skill) screens->ShowSkillTip(*skill, *position, flag);
    if (fate) screens->ShowFateTip(*fate, *position, flag);
}

void BattleUiEventSystem::OnPositionRoleCard(const EventArgs& args) {
    const auto* card = Arg<engine::NodeHandle>(args, 0, "Role card");
    const auto* position = Arg<engine::Vector3>(args, 1, "Role card");
    const bool* uiPosition = Arg<bool>(args, 2, "Role card");
    if (!card || !position || !uiPosition) return;
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "PositionRoleCard"))
        screens->PositionRoleCard(*card, *position, *uiPosition);
}

void BattleUiEventSystem::OnMoveRoleCardToGrid(const EventArgs& args) {
    const auto* card = Arg<engine::NodeHandle>(args, 0, "Card flight");
    GridCell* const* cell = Arg<GridCell*>(args, 1, "Card flight");
    const auto* onDone = Arg<CardFlightDone>(args, 2, "Card flight");
    if (!card || !cell || !onDone) return;
    if (IRunScreens* screens = IRunScreens::Find(GetContext(), "MoveRoleCardToGrid"))
        screens->MoveRoleCardToGrid(*card, *cell, *onDone);
}

}  // namespace quillfen
