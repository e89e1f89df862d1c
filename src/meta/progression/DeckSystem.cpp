/*
 * Keeps the working list of decks in step with the profile, runs the edit of one deck and prepares
 * decks for runs. Load repairs the ids, sets the id counter and fills the list; it runs in Init
 * and again after each restore. An edit works on a private copy from BeginEdit until
 * ClearSelection, with the tier counts adjusted on each added or removed role, and reaches the
 * profile only through TrySaveDeck. For runs, SelectDeck notes a choice in memory, ApplyDeckToSave
 * writes it out and BuildRolePools turns a deck's roles into the shop's pools.
 */
#include "meta/progression/DeckSystem.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "config/GlobalCfg.h"
#include "config/RoleCfg.h"
#include "config/TextCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "meta/player/DeckRecord.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/save/SaveXmlText.h"

namespace quillfen {

namespace {

constexpr std::string_view DefaultDeckNameKey = "UI_Deck_Default";

// Fits a list of any length to the five tiers: 2, 1 becomes 2, 1, 0, 0, 0, where a zero asks for
// no role of that tier. Values past the fifth are ignored.
DeckSystem::TierCounts ParseTiers(const std::vector<std::int32_t>& values) {
    DeckSystem::TierCounts tiers{};
    for (std::size_t i = 0; i < tiers.size() && i < values.size(); ++i) tiers[i] = values[i];
    return tiers;
}

}  // namespace

// The stored text is compared with the default name in each listed language, since nothing else
// marks a name as the default. A typed name that equals one of those texts is therefore translated
// too.
std::string DeckSystem::ShownName(const std::string& stored) {
    for (const TextLanguage language :
         {TextLanguage::cn, TextLanguage::en, TextLanguage::russian, TextLanguage::vietnamese}) {
        const std::string* text = Localization::TextOf<TextCfg>(DefaultDeckNameKey, language);
        if (text && *text == stored) return Localization::GetText(DefaultDeckNameKey);
    }
    return stored;
}

DeckSystem::~DeckSystem() {
    Destroy();
}

// Load reads the profile through Data, so the data system must be set before it. The listener
// comes last, when the decks are ready.
void DeckSystem::Init() {
    playerDataSystem_ = GetContext() ? GetContext()->Get<PlayerDataSystem>() : nullptr;
    if (!playerDataSystem_) throw std::logic_error("DeckSystem needs the PlayerDataSystem registered before it");
    decks_.clear();
    modeDecks_.clear();
    Load();
    EventCenter::Instance().AddListener(PlayerDataSystem::DataRestoredEvent, this, &DeckSystem::OnDataRestored);
}

void DeckSystem::Destroy() {
    EventCenter::Instance().RemoveListener(PlayerDataSystem::DataRestoredEvent, this, &DeckSystem::OnDataRestored);
}

PlayerDataSystem& DeckSystem::Data() const {
    if (!playerDataSystem_) throw std::logic_error("DeckSystem used before Init");
    return *playerDataSystem_;
}

// The order matters: make a first deck if there is none, repair the ids, find the highest id, then
// copy the list. list refers to the profile's own vector, so it also shows the deck just added. On
// an empty profile that deck gets id 0. With ids 0, 1 and 5 the counter starts at 3 and is raised
// to 5, so the next deck gets 6.
void DeckSystem::Load() {
    const auto& list = Data().GetProfile().deckRecords;
    requiredTierCounts_ = ParseTiers(GlobalCfg::DeckCostMinimumList());
    tierCounts_ = {};
    slotPrices_ = GlobalCfg::DeckSlotPriceList();
    lastDeckId_ = std::int32_t(list.size());
    if (list.empty())
        Data().AddDeck(Localization::GetText(DefaultDeckNameKey), lastDeckId_, GlobalCfg::DefaultDeckRoleList());
    RepairDeckIds();
    // After a repair the ids can pass the deck count; the next id starts above
    // every id in use, so no id is handed out twice.
    for (const auto& deck : list) lastDeckId_ = std::max(lastDeckId_, deck->deckId);
    // Only the pointers are copied; the deck records stay shared with the profile.
    decks_.assign(list.begin(), list.end());
}

// Gives every deck of a group with a shared id a new one, the first deck included. Ids 0, 1, 1
// become 0, 2, 3: the highest is 1, so the second deck takes 2, and the search then moves on to 3
// for the last. It reads the profile's list because decks_ is not filled yet at this point.
void DeckSystem::RepairDeckIds() {
    const auto& list = Data().GetProfile().deckRecords;
    for (std::size_t d = 0; d < list.size(); ++d) {
        const std::int32_t id = list[d]->deckId;
        std::vector<std::size_t> group;
        std::int32_t highest = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]->deckId == id) group.push_back(i);
            highest = std::max(highest, list[i]->deckId);
        }
        if (group.size() < 2) continue;
        std::int32_t next = highest + 1;
        for (std::size_t index : group) {
            while (std::any_of(list.begin(), list.end(), [&](const auto& deck) { return deck->deckId == next; }))
                ++next;
            engine::Log::Warning(Channel, "deck " + std::to_string(index) + " shared the id " + std::to_string(id) +
                                              "; it becomes " + std::to_string(next));
            Data().SetDeckId(next, std::int32_t(index));
        }
    }
}

// The edit copy belongs to a deck of the old profile, so it is dropped without saving, and Load
// zeroes its tier counts.
void DeckSystem::OnDataRestored() {
    decks_.clear();
    editDeck_.reset();
    Load();
}

std::shared_ptr<DeckRecord> DeckSystem::FindDeck(std::int32_t deckId) const {
    const auto found =
        std::find_if(decks_.begin(), decks_.end(), [&](const auto& deck) { return deck->deckId == deckId; });
    return found == decks_.end() ? nullptr : *found;
}

// The first deck has no price, so the index is the deck count less one. With prices 100, 200 and
// 300, one deck gives 100, three decks give 300, and a fourth runs past the table and gives 300
// again. An empty table gives 0.
std::int32_t DeckSystem::GetDeckSlotPrice() const {
    if (slotPrices_.empty()) return 0;
    const std::size_t index = decks_.empty() ? 0 : decks_.size() - 1;
    return index < slotPrices_.size() ? slotPrices_[index] : slotPrices_.back();
}

std::string DeckSystem::CleanName(std::string_view name) {
    // Line breaks and tabs go too: a name is one line.
    std::string kept = SaveXmlText::Writable(name);
    kept.erase(std::remove_if(kept.begin(), kept.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }),
               kept.end());
    // The unsigned type matters: std::isspace is undefined for negative values, which bytes of
    // non-ASCII text can have as plain char.
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t begin = 0;
    while (begin < kept.size() && isSpace(static_cast<unsigned char>(kept[begin]))) ++begin;
    std::size_t end = kept.size();
    while (end > begin && isSpace(static_cast<unsigned char>(kept[end - 1]))) --end;
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = begin; i < end && characters < MaxNameLength; ++characters) {
        // Counts whole characters, not bytes, so the cut never splits one: 24 characters of 3
        // bytes keep all 72 bytes. The minimum of 1 keeps the loop moving if the length comes back
        // as 0.
        const std::size_t length = std::max<std::size_t>(1, engine::Utf8::SequenceLength(kept, i));
        out.append(kept, i, length);
        i += length;
    }
    while (!out.empty() && isSpace(static_cast<unsigned char>(out.back()))) out.pop_back();
    // The trim just above is needed again after the cut: if the 24th character is a space, the
    // shortened name would end in it.
    return out;
}

// The counter holds the last id given out, so it is raised before the first check. The new deck
// goes to the end of decks_ to match its place in the profile.
std::int32_t DeckSystem::CreateDeck(const std::string& name, std::vector<std::string> roleIds) {
    do {
        ++lastDeckId_;
    } while (FindDeck(lastDeckId_));
    std::string kept = CleanName(name);
    if (kept.empty()) kept = Localization::GetText(DefaultDeckNameKey);
    decks_.push_back(Data().AddDeck(kept, lastDeckId_, std::move(roleIds)));
    return lastDeckId_;
}

std::optional<std::int32_t> DeckSystem::BuyDeck(const std::string& name) {
    PlayerCurrencySystem* currency = GetContext() ? GetContext()->Get<PlayerCurrencySystem>() : nullptr;
    if (!currency || !CanCreateDeck()) return std::nullopt;
    // The price must be read before the deck is created. With prices 100 and 200 and one deck it
    // is 100; after CreateDeck the same call would give 200.
    const std::int32_t price = GetDeckSlotPrice();
    if (!currency->HasEnoughGems(price)) return std::nullopt;
    // CreateDeck gives a blank name the default deck name.
    const std::int32_t id = CreateDeck(name, GlobalCfg::DefaultDeckRoleList());
    currency->SpendGems(price);
    return id;
}

// The result is what the caller should show: the cleaned name, or the old one when cleaning leaves
// nothing. For an unknown id the text comes back as it was given, uncleaned.
std::string DeckSystem::RenameDeck(std::int32_t deckId, const std::string& name) {
    const std::shared_ptr<DeckRecord> deck = FindDeck(deckId);
    if (!deck) {
        engine::Log::Error(Channel, "no deck " + std::to_string(deckId) + " to rename");
        return name;
    }
    const std::string kept = CleanName(name);
    if (kept.empty()) return deck->name;
    Data().RenameDeck(deckId, kept);
    return kept;
}

// --- editing ---

std::optional<int> DeckSystem::TierOf(const std::string& roleId) {
    const RoleCfg* row = ConfigTables::Get<RoleCfg>(roleId);
    if (!row || row->cost < 1 || row->cost > TierCount) return std::nullopt;
    return row->cost;
}

// A role without a valid tier is skipped for both +1 and -1, so adding and then removing it leaves
// the counts level. Tiers run from 1 to 5 and the array from 0 to 4: cost 3 is counted at index 2.
void DeckSystem::CountRole(const std::string& roleId, int delta) {
    const std::optional<int> tier = TierOf(roleId);
    if (!tier) {
        engine::Log::Warning(Channel, "deck role " + roleId + " has no role row with a cost of 1 to 5; not counted");
        return;
    }
    tierCounts_[std::size_t(*tier - 1)] += delta;
}

// An unknown id returns before anything is touched, so an edit already open goes on. The event is
// sent last, when listeners can already read the copy and its counts.
void DeckSystem::BeginEdit(std::int32_t deckId) {
    const std::shared_ptr<DeckRecord> stored = FindDeck(deckId);
    if (!stored) return;
    // Counting starts from zero, also if a caller skipped the end of the last edit.
    tierCounts_ = {};
    editDeck_ = std::make_unique<DeckRecord>();
    editDeck_->name = stored->name;
    editDeck_->deckId = stored->deckId;
    editDeck_->ids = stored->ids;
    for (const std::string& roleId : editDeck_->ids) CountRole(roleId, 1);
    EventCenter::Instance().Publish(EditStartedEvent, deckId);
}

std::int32_t DeckSystem::GetDeckSize() const {
    return editDeck_ ? std::int32_t(editDeck_->ids.size()) : 0;
}

bool DeckSystem::ContainsRole(const std::string& roleId) const {
    return editDeck_ && std::find(editDeck_->ids.begin(), editDeck_->ids.end(), roleId) != editDeck_->ids.end();
}

// When the record refuses the role, nothing is counted or published. Otherwise the count changes
// before the event, so a listener sees the new tier counts; RemoveRole keeps the same order.
void DeckSystem::AddRole(const std::string& roleId) {
    if (!editDeck_ || !editDeck_->AddRole(roleId)) return;
    CountRole(roleId, 1);
    EventCenter::Instance().Publish(RoleAddedEvent, editDeck_->deckId, roleId);
}

void DeckSystem::RemoveRole(const std::string& roleId) {
    if (!editDeck_ || !editDeck_->RemoveRole(roleId)) return;
    CountRole(roleId, -1);
    EventCenter::Instance().Publish(RoleRemovedEvent, editDeck_->deckId, roleId);
}

// Equal sizes plus every edited role found in the stored deck means the same set, as long as no
// role is listed twice. Stored a, b against b, a is unchanged; against a, c it is edited. A stored
// deck that is gone counts as edited.
bool DeckSystem::IsEdited() const {
    if (!editDeck_) return false;
    const std::shared_ptr<DeckRecord> stored = FindDeck(editDeck_->deckId);
    if (!stored || stored->ids.size() != editDeck_->ids.size()) return true;
    return std::any_of(editDeck_->ids.begin(), editDeck_->ids.end(), [&](const std::string& id) {
        return std::find(stored->ids.begin(), stored->ids.end(), id) == stored->ids.end();
    });
}

// One tier below its minimum refuses the save: with 2, 1, 0, 0, 0 required, counts of 2, 0, 4, 0,
// 0 fail at the second tier. The edit stays open in both cases until ClearSelection.
bool DeckSystem::TrySaveDeck() {
    if (!editDeck_) return false;
    for (int tier = 0; tier < TierCount; ++tier) {
        if (tierCounts_[std::size_t(tier)] < requiredTierCounts_[std::size_t(tier)]) {
            ProgressionServices::ShowTipKey(GetContext(), "UI_Deck_SaveAlert");
            return false;
        }
    }
    Data().SaveDeckRoles(*editDeck_);
    ProgressionServices::ShowTipKey(GetContext(), "UI_SaveSuc");
    return true;
}

// Drops unsaved changes. The end event is sent even when no edit was open.
void DeckSystem::ClearSelection() {
    tierCounts_ = {};
    editDeck_.reset();
    EventCenter::Instance().Publish(EditEndedEvent);
}

// --- runs ---

void DeckSystem::SelectDeck(std::int32_t deckId, GameMode mode) {
    modeDecks_[mode] = deckId;
}

std::int32_t DeckSystem::GetEndlessLastDeckId() const {
    return Data().GetProfile().endlessLastDeckID;
}

std::int32_t DeckSystem::GetExploreLastDeckId() const {
    return Data().GetProfile().exploreLastDeckID;
}

// Modes other than Endless and Explore leave the save untouched. The choice is not cleared
// afterwards, so it also applies to the next save of that mode.
void DeckSystem::ApplyDeckToSave(GameMode saveMode, std::int32_t& saveDeckId) {
    if (saveMode != GameMode::Endless && saveMode != GameMode::Explore) return;
    const auto chosen = modeDecks_.find(saveMode);
    if (chosen == modeDecks_.end()) return;
    saveDeckId = chosen->second;
    if (saveMode == GameMode::Endless)
        Data().SetEndlessLastDeckId(chosen->second);
    else
        Data().SetExploreLastDeckId(chosen->second);
}

DeckSystem::RolePools DeckSystem::BuildRolePools(std::int32_t deckId) const {
    auto build = [](const std::vector<std::string>& roleIds) {
        RolePools pools;
        // Indexing the map creates the entry, so every tier from 1 to 5 has a pool, even an empty
        // one.
        for (int tier = 1; tier <= TierCount; ++tier) pools[tier];
        for (const std::string& roleId : roleIds) {
            const RoleCfg* row = ConfigTables::Get<RoleCfg>(roleId);
            if (!row) {
                engine::Log::Warning(Channel, "deck role " + roleId + " has no role row; the shop skips it");
                continue;
            }
            // Roles of other levels are left out without a warning.
            if (row->level != 1) continue;
            if (row->cost < 1 || row->cost > TierCount) {
                engine::Log::Warning(Channel, "deck role " + roleId + " has a cost outside 1 to 5; the shop skips it");
                continue;
            }
            auto& pool = pools[row->cost];
            // A role listed twice still gets one entry. If a has cost 2 and level 1, the list a, a
            // gives tier 2 the single entry a with 4 copies.
            const auto same = std::find_if(pool.begin(), pool.end(), [&](const auto& e) { return e.first == roleId; });
            if (same == pool.end()) pool.emplace_back(roleId, PoolCopies);
        }
        return pools;
    };
    auto isEmpty = [](const RolePools& pools) {
        return std::all_of(pools.begin(), pools.end(), [](const auto& tier) { return tier.second.empty(); });
    };
    if (deckId >= 0) {
        if (const std::shared_ptr<DeckRecord> deck = FindDeck(deckId)) {
            RolePools pools = build(deck->ids);
            if (!isEmpty(pools)) return pools;
            engine::Log::Warning(Channel,
                                 "deck " + std::to_string(deckId) + " offers no role; the default list is used");
        }
    }
    // Reached for a negative or unknown id and for a deck with empty pools. This result is not
    // checked again, so a default list without usable roles gives five empty pools.
    return build(GlobalCfg::DefaultDeckRoleList());
}

}  // namespace quillfen
