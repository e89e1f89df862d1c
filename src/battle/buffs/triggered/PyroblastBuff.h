// PyroblastBuff: the death mark. It carries one callback, deathAction, and
// runs it whenever a hit uses up the marked role's Health while the mark is
// on, from the role's onHealthDepleted (before the role is marked dead). It
// has no stat effect and no timer of its own: duration, group and visuals are
// its row's, as for any buff.
//
// The fireball skill builds the mark by id, puts its burst into deathAction,
// and only then adds the mark to the role it strikes; a mark built anywhere
// else keeps an empty deathAction and only shows its row's effects. The mark
// owns the callback and whatever it holds. The callback may run a second
// time for the same death (a hit reaching the role from inside its own
// depleted callbacks finds it not yet marked dead): whoever fills it makes it
// do its work at most once.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "battle/role/BuffBase.h"

namespace quillfen {

class PyroblastBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "PyroblastBuff";

    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

    // Filled by the creator between Create and RoleEntity::AddBuff; left alone afterwards.
    std::function<void()> deathAction;

    // The mark's entry on the role's onHealthDepleted: runs deathAction.
    void OnHealthDepleted();

protected:
    void OnRemove(bool replaced) override;
};

}  // namespace quillfen
