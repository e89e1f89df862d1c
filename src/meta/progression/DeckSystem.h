// The player's decks of role cards and their use in runs. A lobby system
// registered last of the progression systems. The decks live in the profile
// (changed through the player data system); this system lists them in the
// profile's order, hands out deck ids and slots, runs the edit of one deck at
// a time with its per-tier counts and the save rule (a least number of roles
// per cost tier), remembers the deck chosen for each game mode, writes that
// choice into a run's save and builds the per-tier role pools a run's shop
// draws from. A restored profile rebuilds everything.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameMode.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"

namespace quillfen {

class DeckRecord;
class PlayerDataSystem;

class DeckSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "DeckSystem";
    static constexpr std::string_view Channel = "DeckSystem";
    static constexpr int TierCount = 5;
    // Copies of each one-star role in its tier's pool.
    static constexpr int PoolCopies = 4;
    // Longest deck name, in characters; the player types it, so it is bounded.
    static constexpr std::size_t MaxNameLength = 24;

    static constexpr EventKey<std::int32_t> EditStartedEvent{"b18b3de4cb9eadabe35bc631f5d45e4f"};
    static constexpr EventKey<std::int32_t, std::string> RoleAddedEvent{"2c593e382bc87cfd464ec7073bbdc419"};
    static constexpr EventKey<std::int32_t, std::string> RoleRemovedEvent{"a0a7b21f2b7e474074abaa11582d03b4"};
    static constexpr EventKey<> EditEndedEvent{"2e5fb915eb2b1edc9d17bed9d7dd32a7"};

    using Decks = std::vector<std::shared_ptr<DeckRecord>>;
    using TierCounts = std::array<std::int32_t, TierCount>;
    // Per cost tier 1 to 5, the role ids in the order they were added, each with its copies.
    using RolePools = std::map<int, std::vector<std::pair<std::string, int>>>;

    DeckSystem() = default;
    ~DeckSystem() override;
    // Loads the decks (making the first one on a fresh profile) and follows restores.
    void Init() override;
    // Stops following restores.
    void Destroy() override;

    // Every deck, in the profile's order (new decks last).
    const Decks& GetDecks() const { return decks_; }
    std::shared_ptr<DeckRecord> FindDeck(std::int32_t deckId) const;
    std::int32_t GetMaxDeckCount() const { return std::int32_t(slotPrices_.size()) + 1; }
    bool CanCreateDeck() const { return std::int32_t(decks_.size()) < GetMaxDeckCount(); }
    // Gems for one more deck; past the table its last price.
    std::int32_t GetDeckSlotPrice() const;
    // Stores a new deck under the next free id and returns the id; the name is
    // cleaned (blank: the default deck name). Neither the slot limit nor the
    // price is looked at (BuyDeck does both).
    std::int32_t CreateDeck(const std::string& name, std::vector<std::string> roleIds);
    // A deck's name as the screens show it: the default name, stored in the language of the day the deck was
    // made, reads in the language of today; a name the player gave stays as it is.
    static std::string ShownName(const std::string& stored);
    // A bought deck slot: refused (none) at the slot limit or when the gems are
    // short; otherwise the deck with the default roles is created (a blank name
    // takes the default deck name) and only then is its price charged.
    std::optional<std::int32_t> BuyDeck(const std::string& name);
    // Renames a stored deck and returns the name it now has (cleaned by
    // CleanName; a name that cleans to blank leaves the old one); its place stays.
    std::string RenameDeck(std::int32_t deckId, const std::string& name);
    // A typed deck name as the decks keep it: control characters and broken
    // UTF-8 dropped, outer spaces trimmed, cut to MaxNameLength characters.
    static std::string CleanName(std::string_view name);

    // --- editing one deck ---
    // Starts editing a copy of the deck; an unknown id does nothing.
    void BeginEdit(std::int32_t deckId);
    bool IsEditing() const { return editDeck_ != nullptr; }
    std::int32_t GetDeckSize() const;
    bool ContainsRole(const std::string& roleId) const;
    void AddRole(const std::string& roleId);
    void RemoveRole(const std::string& roleId);
    const TierCounts& GetTierCounts() const { return tierCounts_; }
    const TierCounts& GetRequiredTierCounts() const { return requiredTierCounts_; }
    // The edited copy holds other roles than the stored deck (order does not count).
    bool IsEdited() const;
    // Stores the edited roles when every tier reaches its minimum (a tip either way).
    bool TrySaveDeck();
    void ClearSelection();

    // --- the deck of a run ---
    void SelectDeck(std::int32_t deckId, GameMode mode);
    std::int32_t GetEndlessLastDeckId() const;
    std::int32_t GetExploreLastDeckId() const;
    // The deck chosen for the save's mode goes into its deck id (and becomes the
    // mode's last deck); without a choice the save keeps its own.
    void ApplyDeckToSave(GameMode saveMode, std::int32_t& saveDeckId);
    // Every one-star role of the deck (of the default list for a negative or
    // unknown id, or a deck without one usable role) under its cost tier, 4 copies each.
    RolePools BuildRolePools(std::int32_t deckId) const;

    // The cost tier of a role id, or none (no RoleCfg row, or a cost outside 1 to 5).
    static std::optional<int> TierOf(const std::string& roleId);

private:
    PlayerDataSystem& Data() const;
    void Load();
    void RepairDeckIds();
    void OnDataRestored();
    void CountRole(const std::string& roleId, int delta);

    PlayerDataSystem* playerDataSystem_ = nullptr;
    Decks decks_;
    std::unique_ptr<DeckRecord> editDeck_;
    TierCounts requiredTierCounts_{};
    TierCounts tierCounts_{};
    std::vector<std::int32_t> slotPrices_;
    std::int32_t lastDeckId_ = 0;
    std::map<GameMode, std::int32_t> modeDecks_;
};

}  // namespace quillfen
