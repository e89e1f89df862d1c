// PyroblastBuff: the death mark that the Pyroblast puts on the role it
// strikes. It changes no property and has no tick of its own; while it is on
// its role, the handlers of its deathAction run when a hit uses up the role's
// Health (before the role is marked dead). Duration, group and visuals are
// its row's. Built by the buff factory under its class name and owned by the
// role's buff list; its creator fills deathAction before adding it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/role/BuffBase.h"

namespace quillfen {

class PyroblastBuff : public BuffBase {
public:
    static constexpr std::string_view ClassName = "PyroblastBuff";

    // The base's add, then deathAction hooked onto the role's onHealthDepleted.
    void OnAdd(const std::shared_ptr<RoleEntity>& role) override;

    // Run in order when the marked role's Health is used up; the mark owns what they hold.
    std::vector<std::function<void()>> deathAction;

protected:
    // Unhooks deathAction, whether the mark ran out, was replaced or was cleared.
    void OnRemove(bool replaced) override;

private:
    void RunDeathAction();
};

}  // namespace quillfen
