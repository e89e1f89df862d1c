// The player's unopened card packs and their opening. A lobby system
// registered after the home shop. The packs live in the profile (added and
// removed through the player data system); this system indexes them by uid,
// deals new packs (the pack roll: cards drawn with replacement from the pack
// row's pool, on the shared random source), opens the newest on the
// card-unpack screen and grants the kept cards to the role collection. It also
// keeps the day rule of the lobby's rewarded ad, which pays one pack.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"

namespace quillfen {

class CardPackCfg;
class CardPackRecord;
class PlayerDataSystem;

class CardPackSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "CardPackSystem";
    static constexpr std::string_view Channel = "CardPackSystem";

    CardPackSystem() = default;
    ~CardPackSystem() override;

    // Indexes the profile's packs and follows restores of the profile.
    void Init() override;
    void Destroy() override;

    // A new pack of the row: a uid from the UTC clock (moved past any uid in
    // use), the row's id and cardCount role keys drawn uniformly from its pool.
    // A row with an empty pool or a negative count deals no card (logged).
    std::shared_ptr<CardPackRecord> RollPack(const CardPackCfg& row) const;
    // Stores a dealt pack in the profile and the index.
    void AddPack(const std::shared_ptr<CardPackRecord>& pack);
    // The pack of the uid becomes the opening pack and the unpack screen shows
    // it; an unknown uid only clears the opening pack.
    void ShowUnpack(std::int64_t uid);
    // The uid of the newest pack; -1 when there is none (or it has no valid uid).
    std::int64_t GetNewestPackUid() const;
    // One card of each picked position of the opening pack (others skipped), then the pack goes.
    void GrantPackRoles(const std::vector<std::int32_t>& picks);
    // Starts a new ad day when the UTC date changed; true while fewer than the
    // day's limit of lobby ads were counted today.
    bool CanWatchLobbyAd();
    // After a paid lobby ad: records its time, deals the lobby ad pack, adds and shows it.
    void GrantMiddlePack();

    // Test seam: the pack tests read the pack being opened.
    const std::shared_ptr<CardPackRecord>& GetOpeningPack() const { return openingPack_; }

private:
    PlayerDataSystem& Data() const;
    void IndexPacks();
    void OnDataRestored();

    PlayerDataSystem* playerDataSystem_ = nullptr;
    std::map<std::int64_t, std::shared_ptr<CardPackRecord>> packsByUid_;
    std::shared_ptr<CardPackRecord> openingPack_;
    bool listening_ = false;
};

}  // namespace quillfen
