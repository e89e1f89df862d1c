/*
 * Feeds one table of handler types to the prefab registry and to the list of their names.
 */
#include "battle/board/BoardPrefabTypes.h"

#include <memory>

#include "battle/board/KeepGridHandler.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/board/RoleHandler.h"
#include "battle/board/SellGridHandler.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/prefab/PrefabTypeList.h"

namespace quillfen {

namespace {

// Register and Names both read this table, so a handler added here is registered and listed alike.
// Each entry pairs the class's own ClassName with the Plain function made for that class.
std::vector<engine::PrefabType> Entries() {
    return {{ModelGridHandler::ClassName, &engine::PrefabTypeList::Plain<ModelGridHandler>},
            {KeepGridHandler::ClassName, &engine::PrefabTypeList::Plain<KeepGridHandler>},
            {SellGridHandler::ClassName, &engine::PrefabTypeList::Plain<SellGridHandler>},
            {RoleHandler::ClassName, &engine::PrefabTypeList::Plain<RoleHandler>}};
}

}  // namespace

void BoardPrefabTypes::Register() {
    engine::PrefabTypeList::RegisterAll(Entries());
}

std::vector<std::string> BoardPrefabTypes::Names() {
    return engine::PrefabTypeList::NamesOf(Entries());
}

}  // namespace quillfen
