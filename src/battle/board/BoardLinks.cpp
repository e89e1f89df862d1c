#include "battle/board/BoardLinks.h"

#include <vector>

#include "battle/board/BoardSystem.h"
#include "battle/board/IBoardEffects.h"
#include "battle/board/IBoardEquipment.h"
#include "battle/board/IBoardRole.h"
#include "battle/board/IBoardShop.h"
#include "battle/board/IBoardWorld.h"
#include "battle/world/BattleData.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "engine/core/Log.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "Board";

void SetEntry(std::vector<std::string>& entries, int index, std::size_t slots, std::string_view id,
              std::string_view list) {
    if (index < 0 || static_cast<std::size_t>(index) >= slots) {
        engine::Log::Error(Channel, std::string(list) + " has no entry " + std::to_string(index));
        return;
    }
    if (entries.size() <= static_cast<std::size_t>(index)) entries.resize(static_cast<std::size_t>(index) + 1);
    entries[static_cast<std::size_t>(index)] = std::string(id);
}

}  // namespace

IBoardWorld* BoardLinks::World() {
    return BattleMono::GetSystem<IBoardWorld>(IBoardWorld::RegisteredName);
}

BoardSystem* BoardLinks::Board() {
    return BattleMono::GetSystem<BoardSystem>();
}

IBoardShop* BoardLinks::Shop() {
    return BattleMono::GetSystem<IBoardShop>(IBoardShop::RegisteredName);
}

IBoardEquipment* BoardLinks::Equipment() {
    return BattleMono::GetSystem<IBoardEquipment>(IBoardEquipment::RegisteredName);
}

IBoardEffects* BoardLinks::Effects() {
    return BattleMono::GetSystem<IBoardEffects>(IBoardEffects::RegisteredName);
}

BattleData* BoardLinks::Data() {
    BattleModeSystem* mode = BattleMono::GetSystem<BattleModeSystem>();
    return mode ? mode->GetBattleData() : nullptr;
}

std::int32_t BoardLinks::PhaseValue() {
    const IBoardWorld* world = World();
    return world ? world->GetPhaseValue() : IBoardWorld::Preparing;
}

void BoardLinks::SetPlayerRole(int index, std::string_view id) {
    if (BattleData* data = Data()) SetEntry(data->PlayerRoles, index, BattleData::PlayerRoleSlots, id, "PlayerRoles");
}

void BoardLinks::SetKeepRole(int index, std::string_view id) {
    if (BattleData* data = Data()) SetEntry(data->KeepRoles, index, BattleData::KeepRoleSlots, id, "KeepRoles");
}

void BoardLinks::SpawnEffectAt(std::string_view path, const IBoardRole& role) {
    IBoardEffects* effects = Effects();
    if (!effects) return;
    if (const std::optional<IBoardRole::Pose> pose = role.TryGetLogicPose())
        effects->SpawnEffect(path, pose->position, pose->rotation);
}

void BoardLinks::Post(std::string_view key, const EventArgs& args) {
    EventCenter::Instance().Dispatch(key, args);
}

}  // namespace quillfen
