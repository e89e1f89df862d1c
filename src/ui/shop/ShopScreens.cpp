/*
 * Swaps one entry of the shared progression handlers by reading the whole set, changing showUnpack
 * and writing the set back.
 */
#include "ui/shop/ShopScreens.h"

#include "meta/progression/ProgressionServices.h"
#include "ui/framework/UIManager.h"
#include "ui/shop/CardUnpackUI.h"
#include "ui/shop/ShopPrefabTypes.h"

namespace quillfen {

void ShopScreens::Install() {
    ShopPrefabTypes::Register();
    ProgressionServices::Handlers handlers = ProgressionServices::Get();
    handlers.showUnpack = [](const CardPackRecord& pack) {
        if (CardUnpackUI* screen = UIManager::Open<CardUnpackUI>()) screen->Setup(pack);
    };
    ProgressionServices::SetHandlers(std::move(handlers));
}

void ShopScreens::Remove() {
    ProgressionServices::Handlers handlers = ProgressionServices::Get();
    // An empty function, with the rest of the set written back as it was read.
    handlers.showUnpack = {};
    ProgressionServices::SetHandlers(std::move(handlers));
}

}  // namespace quillfen
