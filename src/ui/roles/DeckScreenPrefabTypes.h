// Registers the units screen and its deck editor parts (fate toggles, role
// cells, the role select panel, the deck panel with its entries, cards and
// tier rows) with the prefab registry, with the shared widgets and the
// toggle and text-entry types their templates use. Whoever opens the units
// screen calls it before loading templates. Safe to call more than once.
#pragma once

namespace quillfen {

class DeckScreenPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
