// Adds the effect system, the projectile system and the battle pool registry to
// the battle system catalog, under the names the battle scene root registers them
// by. The root joins them to the scene's views, the game's object pool and the
// asset loader when it builds its container. Called once at start-up.
#pragma once

namespace quillfen {

class FxCatalogEntries {
public:
    static void Add();
};

}  // namespace quillfen
