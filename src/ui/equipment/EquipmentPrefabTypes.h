// Registers the equipment screens and their parts with the prefab registry
// (and the shared widgets they carry): the tip, the role list and its row,
// the bag with its shop panel and offers, the detail popup, the choice screen
// and the slot item. Safe to call more than once.
#pragma once

namespace quillfen {

class EquipmentPrefabTypes {
public:
    static void Register();
};

}  // namespace quillfen
