// Registers the role panels, the result panels and the talent screens with
// the prefab registry (and the shared widgets they build on), so their
// templates load. Whoever opens one of these screens or places one of these
// parts calls it before loading templates. Safe to call more than once.
#pragma once

namespace quillfen {

class RolesPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
