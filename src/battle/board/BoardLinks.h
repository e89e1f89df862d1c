// How the cells, the handlers and the board's role operations reach the rest of
// the running battle: the battle systems through the battle runtime (the
// container the battle scene root hands it), the run record through the battle mode, and the event
// centre. Every accessor answers null outside a battle scene, and callers skip
// what they cannot reach.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "battle/world/BattlePhase.h"
#include "core/EventCenter.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace quillfen {

class BattleData;
class BattleWorld;
class BoardSystem;
class IBattleShop;
class IBoardEquipment;
class IEffectSystem;
class LogicTransformLerp;
class RoleEntity;

class BoardLinks {
public:
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    static BattleWorld* World();
    static BoardSystem* Board();
    static IBattleShop* Shop();
    static IBoardEquipment* Equipment();
    static IEffectSystem* Effects();
    // The run record of the mode's save record, or null.
    static BattleData* Data();
    // The battle phase; Preparing when no battle world runs.
    static BattlePhase Phase();

    // The role's card while it exists (a card whose destruction is pending counts as none).
    static engine::Node* LiveCard(const RoleEntity& role);
    // The logic pose of the role's view; none without a view.
    static std::optional<Pose> LogicPose(const RoleEntity& role);
    // The logic transform of the role's view, or null.
    static LogicTransformLerp* LogicTransform(const RoleEntity& role);
    // The effect at the role's logic pose; nothing for a role without a view.
    static void SpawnEffectAt(std::string_view path, const RoleEntity& role);
    static void SpawnEffect(std::string_view path, engine::Vector3 position, engine::Quaternion rotation);

    template <class... Args>
    static void Post(const EventKey<Args...>& key, std::type_identity_t<Args>... args) {
        EventCenter::Instance().Publish(key, std::move(args)...);
    }
};

}  // namespace quillfen
