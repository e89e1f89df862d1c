// SupportQueries: what the support skills ask of the fight around their
// caster: the battle world the caster was spawned into (its camp lists and
// its random pick of allies), and the hand-out of a buff by the id of its
// row. Stateless; called by the support skills at their attack points.
#pragma once

#include <memory>
#include <string_view>

namespace quillfen {

class BattleWorld;
class RoleEntity;
class SkillBase;

class SupportQueries {
public:
    SupportQueries() = delete;

    // The world of the role's first spawn; null before it or in a stand-in world.
    static BattleWorld* WorldOf(const RoleEntity& role);
    // Looks the buff row up first: an id without a row throws SkillDataError
    // naming the skill. Otherwise a new buff of that row goes to the role
    // (a dead role drops it); a row whose class no buff has gives nothing
    // (the factory logs it).
    static void GiveBuffOfRow(const SkillBase& skill, std::string_view buffId, RoleEntity& role);
};

}  // namespace quillfen
