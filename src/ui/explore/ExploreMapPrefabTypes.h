// Registers the explore run's map screens with the prefab registry: the map
// screen with its node and edge items, and the chapter selection screen (its
// chapter cards are the home screens' type, registered with them). Also the
// shared widgets and layouts their templates use. Safe to call more than once.
#pragma once

namespace quillfen {

class ExploreMapPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
