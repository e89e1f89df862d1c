/*
 * Converts between the save record, whose lists may be absent and hold plain data, and the
 * profile, whose lists hold shared record objects. ToRecords and ToData do the list work for
 * ReadFrom and WriteTo, which go through the same fields. A field added to one must be added to
 * the other, or its value is not carried through a load and a save.
 */
#include "meta/player/PlayerProfile.h"

namespace quillfen {
namespace {

// Record comes first because callers must name it: it appears only in the result, while Data is
// deduced from the argument.
template <class Record, class Data>
std::vector<std::shared_ptr<Record>> ToRecords(const std::optional<std::vector<Data>>& items) {
    std::vector<std::shared_ptr<Record>> out;
    if (!items) return out;
    out.reserve(items->size());
    for (const Data& item : *items) out.push_back(std::make_shared<Record>(item));
    return out;
}

// The optional must hold a list before it can be cleared and filled, so an absent one is created
// first. No record pointer may be null, since each is dereferenced.
template <class Data, class Record>
void ToData(std::optional<std::vector<Data>>& items, const std::vector<std::shared_ptr<Record>>& records) {
    if (!items) items.emplace();
    items->clear();
    for (const auto& record : records) items->push_back(record->ToData());
}

}  // namespace

void PlayerProfile::ReadFrom(const PlayerData& data) {
    gem = data.gem;
    level = data.level;
    exp = data.exp;
    talentPoint = data.talentPoint;
    chapterProgress = data.chapterProgress;
    endlessLastDeckID = data.endlessLastDeckID;
    exploreLastDeckID = data.exploreLastDeckID;
    isGiftUsedForBug_1_37 = data.isGiftUsedForBug_1_37;
    chapterStates = data.chapterStates.value_or(std::vector<std::int32_t>{});
    roleLevelRecords = ToRecords<RoleLevelRecord>(data.roleLevelData);
    cardPackRecords = ToRecords<CardPackRecord>(data.cardPackData);
    shopPurchaseRecords = ToRecords<ShopPurchaseRecord>(data.shopPurchaseData);
    talentRecords = ToRecords<TalentRecord>(data.talentData);
    deckRecords = ToRecords<DeckRecord>(data.deckData);
    lastWatchLobbyADDay = data.lastWatchLobbyADDay;
    WatchLobbyADTimes = data.WatchLobbyADTimes;
}

void PlayerProfile::WriteTo(PlayerData& data) const {
    data.gem = gem;
    data.level = level;
    data.exp = exp;
    data.talentPoint = talentPoint;
    data.chapterProgress = chapterProgress;
    data.endlessLastDeckID = endlessLastDeckID;
    data.exploreLastDeckID = exploreLastDeckID;
    data.isGiftUsedForBug_1_37 = isGiftUsedForBug_1_37;
    // A profile that was never read has no value here and writes an empty list, not an absent one.
    data.chapterStates = chapterStates.value_or(std::vector<std::int32_t>{});
    ToData(data.roleLevelData, roleLevelRecords);
    ToData(data.cardPackData, cardPackRecords);
    ToData(data.shopPurchaseData, shopPurchaseRecords);
    ToData(data.talentData, talentRecords);
    ToData(data.deckData, deckRecords);
    data.lastWatchLobbyADDay = lastWatchLobbyADDay;
    data.WatchLobbyADTimes = WatchLobbyADTimes;
}

}  // namespace quillfen
