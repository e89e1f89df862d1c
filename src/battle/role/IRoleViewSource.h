// IRoleViewSource: where roles take their views from: the battle's pool
// registry makes sure the pools of "Prefab/Roles/Role_Base" and of the role's
// model exist, takes one of each, activates them, parents the base view under
// the battle's unit parent, hangs the model under the base view (local origin,
// identity rotation, the row's model scale) and binds the drag handler to the
// role. The role then places the view through its logic transform.
// Registered under "BattlePoolRegistry".
#pragma once

#include <memory>
#include <string_view>

namespace quillfen {

class IRoleView;
class RoleEntity;

class IRoleViewSource {
public:
    static constexpr std::string_view ClassName = "IRoleViewSource";
    static constexpr std::string_view SystemKey = "BattlePoolRegistry";
    static constexpr std::string_view BaseViewPath = "Prefab/Roles/Role_Base";

    virtual ~IRoleViewSource() = default;
    // A new view for the role, or null when the resources cannot be had.
    virtual std::unique_ptr<IRoleView> CreateRoleView(RoleEntity& role) = 0;
};

}  // namespace quillfen
