// The player's lasting progress in memory: account values, chapter states, the
// role collection, unopened packs, shop purchases, talents, decks and the
// lobby-ad counter. A plain holder with no checks or events of its own; the
// player data system owns the one profile of the app, fills it from the save
// record with ReadFrom and copies it back with WriteTo before every save. The
// lobby systems read it and change it through the player data system.
//
// The records in its lists are shared: the systems change them in place and a
// caller holding one sees the change until the next ReadFrom puts new ones in
// place. Absent lists of the save record are empty lists here: nothing the game
// does tells an absent list from an empty one.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "meta/player/CardPackRecord.h"
#include "meta/player/DeckRecord.h"
#include "meta/player/RoleLevelRecord.h"
#include "meta/player/ShopPurchaseRecord.h"
#include "meta/player/TalentRecord.h"
#include "meta/save/PlayerData.h"

namespace quillfen {

class PlayerProfile {
public:
    std::int32_t gem = 0;
    std::int32_t level = 1;
    std::int32_t exp = 0;
    std::int32_t talentPoint = 0;
    std::int32_t chapterProgress = 0;
    std::int32_t endlessLastDeckID = 0;
    std::int32_t exploreLastDeckID = 0;
    // One ChapterState number per ChapterInfoCfg row, by the row's index; absent until read.
    std::optional<std::vector<std::int32_t>> chapterStates;
    std::vector<std::shared_ptr<RoleLevelRecord>> roleLevelRecords;
    std::vector<std::shared_ptr<CardPackRecord>> cardPackRecords;
    std::vector<std::shared_ptr<ShopPurchaseRecord>> shopPurchaseRecords;
    std::vector<std::shared_ptr<TalentRecord>> talentRecords;
    std::vector<std::shared_ptr<DeckRecord>> deckRecords;
    std::int64_t lastWatchLobbyADDay = 0;  // ticks (UTC)
    std::int32_t WatchLobbyADTimes = 0;
    bool isGiftUsedForBug_1_37 = false;

    // Replaces every mirrored value; values are copied as they are, not checked.
    void ReadFrom(const PlayerData& data);
    // Copies every mirrored value into the record; its dataVersion, version and
    // endlessMaxLevel stay as they were.
    void WriteTo(PlayerData& data) const;
};

}  // namespace quillfen
