// Registers the deck selection, role growth, role upgrade and new role
// screens, the deck selection entry and the fanned card layout with the
// prefab registry (and the role panels they are built of, and the parts of a
// role's model: its animator and animation events' caller), so their templates
// load. Safe to call again.
#pragma once

namespace quillfen {

class RoleScreenPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
