// Registers the deck selection, role growth, role upgrade and new role
// screens, the deck selection entry and the fanned card layout with the
// prefab registry (and the role panels they are built of), so their templates
// load. Install also puts the deck selection screen behind the home screens'
// set-up seam. Both are safe to call again.
#pragma once

namespace quillfen {

class RoleScreenPrefabTypes {
public:
    static void Register();
    // Register, then the seams; RemoveSeams takes them out again.
    static void Install();
    static void RemoveSeams();
};

}  // namespace quillfen
