/*
 * Fills a container with the lobby's systems and publishes it through the one static pointer that
 * LobbySystems reads.
 */
#include "meta/progression/LobbyContainer.h"

#include <memory>
#include <string>

#include "engine/core/MissingHook.h"

#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/CardPackSystem.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/HomeShopSystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "meta/progression/TalentSystem.h"

namespace quillfen {

void LobbySystems::ReportMissing(std::string_view name) {
    engine::MissingHook::Report("LobbySystems." + std::string(name));
}

LobbyContainer::~LobbyContainer() {
    // Runs before the systems_ member is destroyed, so LobbySystems is not left pointing at a dead
    // container.
    Close();
}

// Order matters: the shop's Init throws unless the player data and currency systems can be found
// by then.
void LobbyContainer::RegisterLobbySystems(SaveFileManager* saves) {
    systems_.Register<PlayerDataSystem>(std::make_shared<PlayerDataSystem>(saves));
    systems_.Register<ChapterProgressSystem>();
    systems_.Register<PlayerCurrencySystem>();
    systems_.Register<RoleCollectionSystem>();
    systems_.Register<HomeShopSystem>();
    systems_.Register<CardPackSystem>();
    systems_.Register<TalentSystem>();
    systems_.Register<DeckSystem>();
}

void LobbyContainer::Open() {
    LobbySystems::container_ = &systems_;
}

void LobbyContainer::Close() {
    // With A opened and then B, closing A leaves B in place.
    if (IsOpen()) LobbySystems::container_ = nullptr;
}

bool LobbyContainer::IsOpen() const {
    return LobbySystems::container_ == &systems_;
}

}  // namespace quillfen
