// ElementStatus: what the five element statuses (slow, frozen, benumb,
// burning, poison) share in their add reactions: finding another status on
// the role by class name, the three-second stun a reaction starts, and the
// spread of burning or poison from a slowed role to its allies.
//
// Stateless; called by SlowBuff, FrozenBuff, BenumbBuff, BurnBuff and PoisonBuff.
#pragma once

#include <memory>
#include <string_view>

namespace quillfen {

class BuffBase;
class RoleEntity;

class ElementStatus {
public:
    ElementStatus() = delete;

    static constexpr std::string_view Slow = "SlowBuff";
    static constexpr std::string_view Frozen = "FrozenBuff";
    static constexpr std::string_view Benumb = "BenumbBuff";
    static constexpr std::string_view Burn = "BurnBuff";
    static constexpr std::string_view Poison = "PoisonBuff";
    // The stun a reaction starts, before the role's StateRefuse shortens it.
    static constexpr int ReactionStunMs = 3000;
    // How far from the slowed role an ally still catches a spread status.
    static constexpr float SpreadRadius = 1.7f;
    // Spreads of one status within this many seconds of frame time sound once.
    static constexpr float SpreadSoundCooldown = 0.2f;

    // What one status spreads: its effect and sound at the slowed role, the
    // class looked for on allies, the buff id given to allies that lack it.
    struct Spreading {
        std::string_view effectPath;
        std::string_view sound;
        std::string_view className;
        std::string_view buffId;
    };

    // The first status of that class on the role, in list order, that has not
    // ended; null when none. An ended status still listed until the next tick
    // takes no part in reactions: it has given back what it took already.
    static BuffBase* FindLive(const RoleEntity& role, std::string_view className);
    // Ends the status, if any (not replaced).
    static void Cancel(BuffBase* status);
    // Stuns the role for the reaction time; nothing (the factory logs it) when
    // the stun row is missing.
    static void Stun(const std::shared_ptr<RoleEntity>& role);
    // The slowed role's slow is consumed and its status spreads: effect and
    // sound at it, then every living ally with a view either has its status of
    // that class started again (wherever it stands) or, within the radius,
    // catches a new one, whose own add may spread on in turn.
    static void Spread(const std::shared_ptr<RoleEntity>& slowedRole, BuffBase& slow, const Spreading& what);
};

}  // namespace quillfen
