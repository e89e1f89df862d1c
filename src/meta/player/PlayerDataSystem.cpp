/*
 * Loads the player record, repairs it, keeps it as a live profile and writes it back after
 * changes. A record from the file, the cloud or the copy kept for undo passes through
 * ApplyPlayerData, which clamps numbers, fills missing lists, then builds the profile and the role
 * index. The operations change the profile and set dirty_; playerData_ lags behind until WriteTo
 * copies the profile into it, so that call must come before any save or copy. FrameUpdate clears
 * the flags once the file is written.
 */
#include "meta/player/PlayerDataSystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "config/ChapterInfoCfg.h"
#include "config/PlayerExpCfg.h"
#include "config/RoleLevelCfg.h"
#include "config/RoleLevelRules.h"
#include "config/RoleUpgradeCfg.h"
#include "config/TalentCfg.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/player/ChapterState.h"
#include "meta/save/SaveFileManager.h"

namespace quillfen {
namespace {

// The type_identity_t parameters take no part in deduction, so the key alone fixes the argument
// types and a call may pass anything that converts to them.
template <class... Args>
void Post(const EventKey<Args...>& key, std::type_identity_t<Args>... args) {
    EventCenter::Instance().Publish(key, std::move(args)...);
}

// Clamps one saved number in place and logs the change; true means the value was altered. The
// range must not be upside down, as std::clamp is undefined when low exceeds high.
template <class T>
bool Hold(T& value, T low, T high, std::string_view name) {
    const T held = std::clamp(value, low, high);
    if (held == value) return false;
    engine::Log::Warning("PlayerData", "the saved " + std::string(name) + " " + std::to_string(value) +
                                           " is out of its range; " + std::to_string(held) + " is kept");
    value = held;
    return true;
}

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Adds without passing the int limit (a total is never made negative by a large gain).
std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t(a) + b, std::numeric_limits<std::int32_t>::min(), kIntMax));
}

}  // namespace

bool PlayerDataSystem::HoldToRanges(PlayerData& data) {
    bool changed = false;
    // Uses |= and not ||, which would skip the remaining checks after the first repaired value.
    changed |= Hold(data.gem, 0, kIntMax, "gem");
    changed |= Hold(data.exp, 0, kIntMax, "exp");
    // An empty experience table sets no upper limit. Otherwise the search for the top starts at 1,
    // so the top never falls below the lower limit of 1.
    std::int32_t topLevel = kIntMax;
    if (const auto& rows = ConfigTables::GetAll<PlayerExpCfg>(); !rows.empty()) {
        topLevel = 1;
        for (const PlayerExpCfg* row : rows) topLevel = std::max(topLevel, row->level);
    }
    changed |= Hold(data.level, 1, topLevel, "level");
    changed |= Hold(data.talentPoint, 0, kIntMax, "talentPoint");
    changed |= Hold(data.chapterProgress, 0, kIntMax, "chapterProgress");
    changed |= Hold(data.WatchLobbyADTimes, 0, kIntMax, "WatchLobbyADTimes");
    changed |= Hold(data.endlessMaxLevel, 0, BaseGameData::MaxEndlessLevel, "endlessMaxLevel");
    changed |= Hold(data.lastWatchLobbyADDay, DateTime::MinTicks, DateTime::MaxTicks, "lastWatchLobbyADDay");
    if (data.chapterStates) {
        for (std::int32_t& state : *data.chapterStates) {
            if (state >= static_cast<std::int32_t>(ChapterState::New) &&
                state <= static_cast<std::int32_t>(ChapterState::Locked))
                continue;
            engine::Log::Warning("PlayerData", "the saved chapter state " + std::to_string(state) +
                                                   " is no state; the chapter is new again");
            state = static_cast<std::int32_t>(ChapterState::New);
            changed = true;
        }
    }
    if (data.roleLevelData) {
        const std::size_t levelRows = ConfigTables::GetAll<RoleLevelCfg>().size();
        for (RoleLevelData& role : *data.roleLevelData) {
            const std::string id = role.roleID.value_or("");
            const RoleUpgradeCfg* row = ConfigTables::Get<RoleUpgradeCfg>(id);
            // A role without an upgrade row has no known top, so any level from 1 up is kept.
            changed |= Hold(role.level, 1, row ? RoleLevelRules::TopLevel(levelRows, *row) : kIntMax, "level of " + id);
            changed |= Hold(role.count, 0, kIntMax, "card count of " + id);
        }
    }
    if (data.talentData) {
        for (TalentData& talent : *data.talentData) {
            const std::string id = talent.id.value_or("");
            const TalentCfg* row = ConfigTables::Get<TalentCfg>(id);
            // A negative maxLevel counts as 0, which keeps the range valid for Hold.
            const std::int32_t top = row ? std::max(row->maxLevel, 0) : kIntMax;
            changed |= Hold(talent.level, 0, top, "level of " + id);
        }
    }
    if (data.shopPurchaseData) {
        for (ShopPurchaseData& purchase : *data.shopPurchaseData) {
            const std::string id = purchase.itemID.value_or("");
            changed |= Hold(purchase.purchaseCount, 0, kIntMax, "purchase count of " + id);
            changed |= Hold(purchase.lastPurchaseTime, DateTime::MinTicks, DateTime::MaxTicks,
                            "purchase time of " + id);
        }
    }
    return changed;
}

PlayerDataSystem::PlayerDataSystem(SaveFileManager* saves) : saves_(saves) {}

SaveFileManager& PlayerDataSystem::Saves() {
    return saves_ ? *saves_ : SaveFileManager::Instance();
}

void PlayerDataSystem::Init() {
    SaveFileManager& saves = Saves();
    std::optional<PlayerData> loaded = saves.Load<PlayerData>();
    // A fresh record after the save was set aside or held holds none of the player's progress: backed up
    // on its own, it would replace the cloud copy that could bring that progress back.
    const std::filesystem::path path = saves.PathOf<PlayerData>();
    // Stays false when nothing loaded but no save was set aside or held, so a player who is simply
    // new gets automatic backups from the start.
    autoBackupWaits_ = !loaded && (saves.WasSetAside(path) || saves.IsHeld(path));
    if (autoBackupWaits_)
        engine::Log::Warning(Channel, "the player's save could not be used; the automatic cloud backup waits for the "
                                      "player, so the backup is not replaced by a new player's record");
    ApplyPlayerData(std::move(loaded));
}

void PlayerDataSystem::ApplyPlayerData(std::optional<PlayerData> loaded) {
    bool changed = false;
    // A level of 0 or less marks the record as unusable and a default one replaces it. This must
    // come before HoldToRanges, which would raise the level to 1 and hide the sign.
    if (!loaded || loaded->level <= 0) {
        loaded.emplace();
        changed = true;
    }
    PlayerData& data = *loaded;
    if (HoldToRanges(data)) changed = true;

    // States are stored by chapter index, so the list needs one slot per table row;
    // SetChapterState refuses an index beyond it. Added slots hold 0, which is New.
    const std::size_t chapters = ConfigTables::GetAll<ChapterInfoCfg>().size();
    if (!data.chapterStates) {
        data.chapterStates = std::vector<std::int32_t>(chapters, 0);
        changed = true;
    } else if (data.chapterStates->size() > chapters) {
        // A list longer than the chapter table keeps the progress of the chapters that exist.
        data.chapterStates->resize(chapters);
        changed = true;
    } else if (data.chapterStates->size() < chapters) {
        data.chapterStates->resize(chapters, 0);
        changed = true;
    }

    // An empty list is treated like a missing one: the player receives the starting roles, each at
    // 1 and 1 for its two numbers.
    if (!data.roleLevelData || data.roleLevelData->empty()) {
        data.roleLevelData.emplace();
        for (const RoleUpgradeCfg* row : ConfigTables::GetAll<RoleUpgradeCfg>()) {
            if (row->ownedAtStart) data.roleLevelData->push_back(RoleLevelData{row->id, 1, 1});
        }
        changed = true;
    }
    if (!data.cardPackData) {
        data.cardPackData.emplace();
        changed = true;
    }
    if (!data.shopPurchaseData) {
        data.shopPurchaseData.emplace();
        changed = true;
    }

    const std::vector<TalentCfg*>& talentRows = ConfigTables::GetAll<TalentCfg>();
    if (!data.talentData) {
        data.talentData.emplace();
        changed = true;
    }
    // Collects one entry per table row, in table order: the first saved match, or a new one at
    // level 0. Entries without a row are left out and their levels do not count as spent. The
    // collected list replaces the saved one if the sizes differ or a row had no match; a different
    // order alone leaves the saved list in place.
    bool rebuild = data.talentData->size() != talentRows.size();
    std::int64_t spent = 0;
    std::vector<TalentData> ordered;
    for (const TalentCfg* row : talentRows) {
        const auto found = std::find_if(data.talentData->begin(), data.talentData->end(),
                                        [&](const TalentData& t) { return t.id == row->id; });
        if (found != data.talentData->end()) {
            ordered.push_back(*found);
            spent += found->level;
        } else {
            ordered.push_back(TalentData{row->id, 0, false});
            rebuild = true;
        }
    }
    // Unspent points plus talent levels must equal the account level. At level 5 with 3 levels
    // spent, a saved 4 points becomes 2; with 6 spent the result of -1 is held at 0.
    if (std::int64_t(data.talentPoint) + spent != data.level)
        data.talentPoint = std::int32_t(std::clamp<std::int64_t>(data.level - spent, 0, INT32_MAX));
    if (rebuild) {
        data.talentData = std::move(ordered);
        changed = true;
    }
    if (!data.deckData) {
        data.deckData.emplace();
        changed = true;
    }

    playerData_ = std::move(data);
    profile_.ReadFrom(playerData_);
    // The index shares its records with the profile, so it has to be rebuilt after ReadFrom or
    // lookups would still reach the previous profile's records.
    RebuildRoleIndex();
    // Sets the flag but does not clear it, so a change still waiting to be saved is not lost.
    if (changed) dirty_ = true;
}

void PlayerDataSystem::RebuildRoleIndex() {
    roleLevels_.clear();
    // A role listed twice by a file keeps its first record in the index.
    for (const auto& record : profile_.roleLevelRecords) roleLevels_.emplace(record->roleID, record);
    // Gives every role in the upgrade table a record: 0 cards for one not owned at the start, 1
    // card for a missing starting role. The index must be filled first, because AddRoleCards
    // appends a second record for a role it cannot find there. Adding 0 leaves an existing count
    // alone but still posts the event and marks the data dirty.
    for (const RoleUpgradeCfg* row : ConfigTables::GetAll<RoleUpgradeCfg>()) {
        if (!row->ownedAtStart)
            AddRoleCards(row->id, 0);
        else if (!roleLevels_.contains(row->id))
            AddRoleCards(row->id, 1);
    }
}

void PlayerDataSystem::FrameUpdate() {
    if (!dirty_ && !restoredFromCloud_) return;
    const double now = engine::Time::RealtimeSinceStartup();
    // After a failure at 10.0 seconds, calls before 11.0 return here and leave the flags set.
    if (saveFailing_ && now - saveFailedAt_ < SaveRetrySeconds) return;
    profile_.WriteTo(playerData_);
    std::string text;
    try {
        text = Saves().Save(playerData_);
    } catch (const SaveFileError& error) {
        // The flags stay set, so a later frame tries again; say so once, not at every try.
        if (!saveFailing_)
            engine::Log::Error(Channel, std::string("the player record cannot be saved: ") + error.what());
        saveFailing_ = true;
        saveFailedAt_ = now;
        return;
    }
    saveFailing_ = false;
    ICloudBackup& cloud = cloud_ ? *cloud_ : static_cast<ICloudBackup&>(CloudSaveService::Instance());
    // A record just restored or reverted is saved to the file but not uploaded by this save; the
    // next ordinary change uploads again. The upload comes after the file write, so a failed save
    // sends nothing.
    if (!restoredFromCloud_ && !autoBackupWaits_ && cloud.IsAutoBackupOn()) cloud.Save(CloudSavedGameName, text);
    dirty_ = false;
    restoredFromCloud_ = false;
}

// Refreshes playerData_ from the profile so unsaved changes are in the text. dirty_ stays as it
// was, and a pending file save still happens.
std::string PlayerDataSystem::GetSaveText() {
    profile_.WriteTo(playerData_);
    return Saves().ToSaveText(playerData_);
}

bool PlayerDataSystem::RestoreFromCloudText(const std::string& saveText) {
    std::optional<PlayerData> record = Saves().FromSaveText<PlayerData>(saveText);
    // Text that gives no record leaves the profile and the undo copy untouched.
    if (!record) return false;
    // Brings unsaved changes into playerData_ before it is copied, so undoing returns the player
    // to this very moment. A second restore overwrites the copy, which leaves one step of undo.
    profile_.WriteTo(playerData_);
    dataBeforeRestore_ = playerData_;
    ApplyPlayerData(std::move(record));
    Post(DataRestoredEvent);
    // Makes the next FrameUpdate write the file even if the restored record needed no repair and
    // dirty_ is false.
    restoredFromCloud_ = true;
    autoBackupWaits_ = false;  // the player chose the cloud's record
    return true;
}

void PlayerDataSystem::RevertRestore() {
    if (!dataBeforeRestore_) return;
    std::optional<PlayerData> before = std::move(dataBeforeRestore_);
    // A moved-from optional still holds a value, so without the reset HasDataBeforeRestore would
    // stay true and the undo could run again.
    dataBeforeRestore_.reset();
    ApplyPlayerData(std::move(before));
    Post(DataRestoredEvent);
    restoredFromCloud_ = true;
}

// Each row's exp is the total at which its level is left, and rows are expected in ascending
// order. With 100, 300 and 600 for levels 1 to 3, 99 gives level 1, 100 to 299 give level 2, and
// 300 or more gives level 3, the last row being the cap.
std::int32_t PlayerDataSystem::LevelForExp(std::int32_t exp) const {
    const std::vector<PlayerExpCfg*>& rows = ConfigTables::GetAll<PlayerExpCfg>();
    if (rows.empty()) {
        engine::Log::Error(Channel, "PlayerExpCfg has no rows; the account stays at level 1");
        return 1;
    }
    if (exp < rows.front()->exp) return rows.front()->level;
    if (exp >= rows.back()->exp) return rows.back()->level;
    // The first row is now at or below exp and the last above it, so some neighbouring pair
    // encloses it; the upper row of that pair names the level.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i - 1]->exp <= exp && exp < rows[i]->exp) return rows[i]->level;
    }
    return rows.front()->level;
}

void PlayerDataSystem::AddGems(std::int32_t amount) {
    // Changed before the events go out, so a listener that reads the profile sees the new total.
    profile_.gem = SaturatingAdd(profile_.gem, amount);
    Post(GemsChangedEvent);
    Post(GemsDeltaEvent, amount);
    dirty_ = true;
}

void PlayerDataSystem::SpendGems(std::int32_t amount) {
    // A negative amount spends nothing, so this cannot be used to add gems. It also makes the
    // negation below safe from overflow, since the lowest int has no positive counterpart.
    const std::int32_t spent = std::max(0, amount);
    profile_.gem = std::max(0, SaturatingAdd(profile_.gem, -spent));
    Post(GemsChangedEvent);
    Post(GemsDeltaEvent, -spent);
    dirty_ = true;
}

void PlayerDataSystem::AddExp(std::int32_t amount) {
    profile_.exp = SaturatingAdd(profile_.exp, amount);
    // The level is derived from the new total before listeners hear of it. Talent points for
    // gained levels are not granted here; PlayerCurrencySystem::AddExp adds them.
    profile_.level = LevelForExp(profile_.exp);
    Post(ExpChangedEvent);
    Post(ExpAddedEvent, amount);
    dirty_ = true;
}

void PlayerDataSystem::AddTalentPoints(std::int32_t points) {
    profile_.talentPoint = SaturatingAdd(profile_.talentPoint, points);
    dirty_ = true;
}

void PlayerDataSystem::SpendTalentPoints(std::int32_t points) {
    profile_.talentPoint = std::max(0, profile_.talentPoint - points);
    dirty_ = true;
}

void PlayerDataSystem::SetTalentPoints(std::int32_t points) {
    profile_.talentPoint = std::max(0, points);
    dirty_ = true;
}

// False for an unknown talent, one without a record, or one already at its maxLevel. Talent points
// are not touched: points and levels must be moved together, or ApplyPlayerData will reset the
// points at the next load.
bool PlayerDataSystem::RaiseTalentLevel(const std::string& talentId, std::int32_t levels) {
    const TalentCfg* row = ConfigTables::Get<TalentCfg>(talentId);
    if (!row) return false;
    for (const auto& talent : profile_.talentRecords) {
        if (talent->id == talentId && talent->level < row->maxLevel) {
            talent->level += levels;
            dirty_ = true;
            return true;
        }
    }
    return false;
}

// False when the talent has no record or is at level 0. The points are not given back here.
bool PlayerDataSystem::LowerTalentLevel(const std::string& talentId, std::int32_t levels) {
    for (const auto& talent : profile_.talentRecords) {
        if (talent->id == talentId && talent->level > 0) {
            talent->level -= levels;
            dirty_ = true;
            return true;
        }
    }
    return false;
}

void PlayerDataSystem::AddRoleCards(const std::string& roleId, std::int32_t count) {
    if (const auto found = roleLevels_.find(roleId); found != roleLevels_.end()) {
        found->second->count = SaturatingAdd(found->second->count, count);
    } else {
        // The same shared record goes into the profile's list, which is what gets saved, and into
        // the index, which later calls search. Adding it to just one would lose the cards on
        // saving or create a second record.
        auto record = std::make_shared<RoleLevelRecord>();
        record->roleID = roleId;
        record->count = count;
        profile_.roleLevelRecords.push_back(record);
        roleLevels_.emplace(roleId, record);
    }
    Post(RoleCardsChangedEvent, roleId);
    dirty_ = true;
}

// The count stops at 0 and the record stays, so the role keeps its level. A role without a record
// changes nothing and posts no event.
void PlayerDataSystem::RemoveRoleCards(const std::string& roleId, std::int32_t count) {
    const auto found = roleLevels_.find(roleId);
    if (found == roleLevels_.end()) return;
    found->second->count = std::max(0, found->second->count - count);
    Post(RoleCardsChangedEvent, roleId);
    dirty_ = true;
}

void PlayerDataSystem::RaiseRoleLevel(const std::string& roleId) {
    const auto found = roleLevels_.find(roleId);
    if (found == roleLevels_.end()) return;
    // Changes the level alone; card count and gems stay as they are.
    found->second->level += 1;
    Post(RoleUpgradedEvent, roleId);
    dirty_ = true;
}

// The returned deck is the profile's own record, not a copy. Editing it directly changes what is
// saved but does not set dirty_. The id is not checked for duplicates, and lookups by id take the
// first match.
std::shared_ptr<DeckRecord> PlayerDataSystem::AddDeck(const std::string& name, std::int32_t deckId,
                                                      std::vector<std::string> roleIds) {
    DeckData data;
    data.name = name;
    data.deckId = deckId;
    data.ids = std::move(roleIds);
    auto deck = std::make_shared<DeckRecord>(data);
    profile_.deckRecords.push_back(deck);
    dirty_ = true;
    return deck;
}

bool PlayerDataSystem::RenameDeck(std::int32_t deckId, const std::string& name) {
    for (const auto& deck : profile_.deckRecords) {
        if (deck->deckId == deckId) {
            deck->name = name;
            dirty_ = true;
            return true;
        }
    }
    return false;
}

bool PlayerDataSystem::SaveDeckRoles(const DeckRecord& given) {
    for (const auto& deck : profile_.deckRecords) {
        if (deck->deckId == given.deckId) {
            // Takes over the roles alone, so a changed name in the given deck is ignored;
            // RenameDeck handles names.
            deck->ids = given.ids;
            dirty_ = true;
            return true;
        }
    }
    return false;
}

// Finds the deck by position because its id is the value being replaced.
void PlayerDataSystem::SetDeckId(std::int32_t deckId, std::int32_t index) {
    if (index < 0 || std::size_t(index) >= profile_.deckRecords.size()) {
        engine::Log::Error(Channel, "no deck at index " + std::to_string(index));
        return;
    }
    profile_.deckRecords[std::size_t(index)]->deckId = deckId;
    dirty_ = true;
}

void PlayerDataSystem::SetEndlessLastDeckId(std::int32_t deckId) {
    profile_.endlessLastDeckID = deckId;
    dirty_ = true;
}

void PlayerDataSystem::SetExploreLastDeckId(std::int32_t deckId) {
    profile_.exploreLastDeckID = deckId;
    dirty_ = true;
}

void PlayerDataSystem::AddCardPack(const std::shared_ptr<CardPackRecord>& pack) {
    auto& packs = profile_.cardPackRecords;
    // Refuses null and a pack object already in the list. The comparison is by pointer, so a
    // separate object with the same uid is still added.
    if (!pack || std::find(packs.begin(), packs.end(), pack) != packs.end()) return;
    packs.push_back(pack);
    Post(CardPackAddedEvent);
    dirty_ = true;
}

void PlayerDataSystem::RemoveCardPack(const CardPackRecord& pack) {
    auto& packs = profile_.cardPackRecords;
    // Matches by uid, so the caller may pass a copy of the pack.
    const auto found = std::find_if(packs.begin(), packs.end(), [&](const auto& p) { return p->uid == pack.uid; });
    if (found == packs.end()) return;
    packs.erase(found);
    Post(CardPackRemovedEvent);
    dirty_ = true;
}

void PlayerDataSystem::RecordShopPurchase(const std::string& itemId) {
    // The time is stored as UTC ticks, independent of the device's time zone.
    const std::int64_t now = WallClock::Current().GetUtcNow().Ticks();
    auto& purchases = profile_.shopPurchaseRecords;
    const auto found =
        std::find_if(purchases.begin(), purchases.end(), [&](const auto& p) { return p->itemID == itemId; });
    if (found != purchases.end()) {
        (*found)->lastPurchaseTime = now;
        (*found)->purchaseCount += 1;
    } else {
        auto record = std::make_shared<ShopPurchaseRecord>();
        record->itemID = itemId;
        record->lastPurchaseTime = now;
        record->purchaseCount = 1;
        purchases.push_back(record);
    }
    Post(ShopPurchaseRecordedEvent, itemId);
    dirty_ = true;
}

// Drops the item's whole record, count included, and posts no event. The last record is moved into
// the gap to avoid shifting the rest, so list order is not kept; code must not rely on it.
void PlayerDataSystem::RemoveShopPurchase(const std::string& itemId) {
    auto& purchases = profile_.shopPurchaseRecords;
    const auto found =
        std::find_if(purchases.begin(), purchases.end(), [&](const auto& p) { return p->itemID == itemId; });
    if (found == purchases.end()) return;
    *found = purchases.back();
    purchases.pop_back();
    dirty_ = true;
}

// Turns the chapter id into its index, since states are stored by index. The state is written as
// given, even if lower than the stored one, so the rule that states only rise must be kept by the
// caller. An unknown chapter is ignored without a log entry.
void PlayerDataSystem::SetChapterState(const std::string& chapterId, std::int32_t state) {
    const ChapterInfoCfg* row = ConfigTables::Get<ChapterInfoCfg>(chapterId);
    if (!row || !profile_.chapterStates) return;
    if (row->chapterIndex < 0 || std::size_t(row->chapterIndex) >= profile_.chapterStates->size()) {
        engine::Log::Error(Channel, "chapter " + chapterId + " has an index outside the chapter table");
        return;
    }
    (*profile_.chapterStates)[std::size_t(row->chapterIndex)] = state;
    dirty_ = true;
}

void PlayerDataSystem::SetChapterProgress(std::int32_t progress) {
    profile_.chapterProgress = progress;
    dirty_ = true;
}

void PlayerDataSystem::SetLastLobbyAdDay(DateTime day) {
    profile_.lastWatchLobbyADDay = day.Ticks();
    dirty_ = true;
}

void PlayerDataSystem::SetLobbyAdWatchCount(std::int32_t count) {
    // Setting the same count again does not trigger a file save.
    if (profile_.WatchLobbyADTimes == count) return;
    profile_.WatchLobbyADTimes = count;
    dirty_ = true;
}

// One-way: no operation here clears the mark, though loading another record replaces it along with
// the rest of the profile.
void PlayerDataSystem::MarkBugGiftUsed() {
    profile_.isGiftUsedForBug_1_37 = true;
    dirty_ = true;
}

}  // namespace quillfen
