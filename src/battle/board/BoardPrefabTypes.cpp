#include "battle/board/BoardPrefabTypes.h"

#include <memory>

#include "battle/board/KeepGridHandler.h"
#include "battle/board/ModelGridHandler.h"
#include "battle/board/RoleHandler.h"
#include "battle/board/SellGridHandler.h"
#include "engine/prefab/PrefabRegistry.h"

namespace quillfen {

namespace {

template <class T>
std::shared_ptr<engine::Component> Plain(const engine::PrefabProperties&) {
    return std::make_shared<T>();
}

struct Entry {
    std::string_view name;
    engine::PrefabRegistry::Factory factory;
};

std::vector<Entry> Entries() {
    return {{ModelGridHandler::ClassName, &Plain<ModelGridHandler>},
            {KeepGridHandler::ClassName, &Plain<KeepGridHandler>},
            {SellGridHandler::ClassName, &Plain<SellGridHandler>},
            {RoleHandler::ClassName, &Plain<RoleHandler>}};
}

}  // namespace

void BoardPrefabTypes::Register() {
    for (Entry& entry : Entries()) {
        if (engine::PrefabRegistry::IsRegistered(entry.name)) continue;
        engine::PrefabRegistry::Register(std::string(entry.name), std::move(entry.factory));
    }
}

std::vector<std::string> BoardPrefabTypes::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Entries()) names.emplace_back(entry.name);
    return names;
}

}  // namespace quillfen
