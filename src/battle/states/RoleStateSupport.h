// RoleStateSupport: the small services the behaviour states share: the board
// and the effect system of the running battle, the entity lookup of a role's
// world, the model's animation calls, the zero-force steering step, the safe
// advance of a role's state routine and the frame time the dead state sinks by.
// Free functions, stateless.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace quillfen {

class GameEntity;
class IBattlefieldNodes;
class IEffectSystem;
class RoleEntity;

namespace RoleStateSupport {

inline constexpr float CrossFadeSeconds = 0.15f;
// Positions closer than 0.1 units count as the same point.
inline constexpr float SamePointSqr = 0.01f;

// The running battle's board graph and effect system; null outside a battle.
IBattlefieldNodes* Board();
IEffectSystem* Effects();

// The registered entity of the role's world with that id; null when none (or no world).
std::shared_ptr<GameEntity> FindEntity(const RoleEntity& role, int id);

// Cross-fades the role's model to the state over 0.15 s; nothing without a view.
void CrossFade(RoleEntity& role, std::string_view state);
// The model's locomotion parameter "Speed"; nothing without a view.
void SetSpeed(RoleEntity& role, float value);

// Puts the role's logic position onto the centre of the cell it holds when it stands more than 0.1 away
// (its view slides there); nothing for a role without a view or a cell, or outside a battle.
void StandOnOwnCell(RoleEntity& role);

// Coasts the role one step on its velocity and shows its squared speed as "Speed".
void ZeroForceStep(RoleEntity& role, int ms);

// Advances the role's state routine once and drops it when it has finished.
// The routine is held aside while it runs, so a routine that a state
// change replaces meanwhile (the role dies) is destroyed only afterwards.
void AdvanceRoutine(RoleEntity& role);

// The battle's logic step in seconds (33 ms).
inline constexpr float LogicStepSeconds = 0.033f;

}  // namespace RoleStateSupport

}  // namespace quillfen
