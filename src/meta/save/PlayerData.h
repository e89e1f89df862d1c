// The saved form of the player's lasting progress: currencies, account level,
// chapter states, the role collection, card packs, shop purchases, talents,
// decks and a few counters. The player data system loads it at start-up and
// writes it back after changes (and uploads its save text as the cloud backup);
// the profile converts it to and from memory. A record of another version is
// used as read, never deleted.
//
// Builds 1.35 and 1.37 named their elements differently; this build never
// meets their files, so it carries no conversion for them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/save/CardPackData.h"
#include "meta/save/DeckData.h"
#include "meta/save/RoleLevelData.h"
#include "meta/save/SaveData.h"
#include "meta/save/SaveDataVersions.h"
#include "meta/save/ShopPurchaseData.h"
#include "meta/save/TalentData.h"

namespace quillfen {

class PlayerData : public SaveData {
public:
    static constexpr std::string_view ClassName = "PlayerData";
    static constexpr PlayerDataVersion VERSION = PlayerDataVersion::Version_1;

    PlayerDataVersion version = PlayerDataVersion::Version_1;  // nothing changes it
    std::int32_t gem = 100;
    std::int32_t level = 1;
    std::int32_t exp = 0;
    std::int32_t talentPoint = 0;
    std::int32_t endlessMaxLevel = 15;
    std::int32_t chapterProgress = 0;
    std::optional<std::vector<std::int32_t>> chapterStates;  // per chapter, its ChapterState number
    std::int64_t lastWatchLobbyADDay = 0;                    // ticks
    std::int32_t WatchLobbyADTimes = 0;
    std::optional<std::vector<RoleLevelData>> roleLevelData;
    std::optional<std::vector<CardPackData>> cardPackData;
    std::optional<std::vector<ShopPurchaseData>> shopPurchaseData;
    std::optional<std::vector<TalentData>> talentData;
    std::optional<std::vector<DeckData>> deckData;
    std::int32_t endlessLastDeckID = 0;
    std::int32_t exploreLastDeckID = 0;
    bool isGiftUsedForBug_1_37 = false;

    std::int32_t CurVersion() const override { return static_cast<std::int32_t>(VERSION); }
    bool DeleteWhileVersionNotCorrect() const override { return false; }

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        SaveData::Fields(self, v);
        v.Enum("version", self.version, PlayerDataVersionNames);
        v.Value("gem", self.gem);
        v.Value("level", self.level);
        v.Value("exp", self.exp);
        v.Value("talentPoint", self.talentPoint);
        v.Value("endlessMaxLevel", self.endlessMaxLevel);
        v.Value("chapterProgress", self.chapterProgress);
        v.Array("chapterStates", self.chapterStates);
        v.Value("lastWatchLobbyADDay", self.lastWatchLobbyADDay);
        v.Value("WatchLobbyADTimes", self.WatchLobbyADTimes);
        v.List("roleLevelData", self.roleLevelData);
        v.List("cardPackData", self.cardPackData);
        v.List("shopPurchaseData", self.shopPurchaseData);
        v.List("talentData", self.talentData);
        v.List("deckData", self.deckData);
        v.Value("endlessLastDeckID", self.endlessLastDeckID);
        v.Value("exploreLastDeckID", self.exploreLastDeckID);
        v.Value("isGiftUsedForBug_1_37", self.isGiftUsedForBug_1_37);
    }

    bool operator==(const PlayerData&) const = default;
};

}  // namespace quillfen
