/*
 * Deals card packs, shows one at a time and turns the picked cards into roles. A pack goes from
 * RollPack through AddPack, which puts it in both the profile and the uid index, to ShowUnpack,
 * which finds it by uid and makes it the opening pack; GrantPackRoles then pays it out and removes
 * it everywhere. The index and the opening pack share their records with the profile, so both are
 * reset when a profile is restored.
 */
#include "meta/progression/CardPackSystem.h"

#include <stdexcept>
#include <string>

#include "config/CardPackCfg.h"
#include "config/GlobalCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "core/WallClock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "meta/player/CardPackRecord.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/RoleCollectionSystem.h"

namespace quillfen {

// The event center was given this object's address, so the listener has to go before the object
// does. After an earlier Destroy the listening_ flag makes this call do nothing.
CardPackSystem::~CardPackSystem() {
    Destroy();
}

// The data system must be found first, because IndexPacks reads the profile through it. Throws
// when there is no context or no such system.
void CardPackSystem::Init() {
    playerDataSystem_ = GetContext() ? GetContext()->Get<PlayerDataSystem>() : nullptr;
    if (!playerDataSystem_) throw std::logic_error("CardPackSystem needs the PlayerDataSystem registered before it");
    IndexPacks();
    EventCenter::Instance().AddListener(PlayerDataSystem::DataRestoredEvent, this, &CardPackSystem::OnDataRestored);
    listening_ = true;
}

void CardPackSystem::Destroy() {
    if (!listening_) return;
    EventCenter::Instance().RemoveListener(PlayerDataSystem::DataRestoredEvent, this, &CardPackSystem::OnDataRestored);
    listening_ = false;
}

PlayerDataSystem& CardPackSystem::Data() const {
    if (!playerDataSystem_) throw std::logic_error("CardPackSystem used before Init");
    return *playerDataSystem_;
}

// Rebuilds the index from the profile. Empty entries and uids of zero or below are left out, so
// ShowUnpack cannot find them. emplace keeps the entry already there, which is why the first of
// two packs with one uid wins.
void CardPackSystem::IndexPacks() {
    packsByUid_.clear();
    for (const auto& pack : Data().GetProfile().cardPackRecords) {
        if (!pack || pack->uid <= 0) continue;
        if (!packsByUid_.emplace(pack->uid, pack).second)
            engine::Log::Warning(
                Channel, "two saved packs share the uid " + std::to_string(pack->uid) + "; the first one is shown");
    }
}

void CardPackSystem::OnDataRestored() {
    // The restored profile holds other packs: none of the old ones may be shown or granted.
    openingPack_.reset();
    IndexPacks();
}

// The pack is only built here; its uid counts as taken once AddPack has indexed it. With 1000 and
// 1001 in the index and a clock reading of 1000, the new uid is 1002.
std::shared_ptr<CardPackRecord> CardPackSystem::RollPack(const CardPackCfg& row) const {
    auto pack = std::make_shared<CardPackRecord>();
    pack->uid = WallClock::Current().GetUtcNow().Ticks();
    // Two packs dealt within one clock tick (or with the clock set back) would share a uid.
    while (packsByUid_.contains(pack->uid)) ++pack->uid;
    pack->cardPackID = row.id;
    if (row.cardCount > 0 && row.roleKeys.empty()) {
        engine::Log::Error(Channel, "card pack " + row.id + " has no roles to deal");
        return pack;
    }
    // Only logged: the loop below does not run for a negative count, so the pack comes back empty.
    if (row.cardCount < 0) engine::Log::Error(Channel, "card pack " + row.id + " has a negative card count");
    engine::RandomSource& random = engine::SharedRandom::Get();
    const std::int32_t poolSize = std::int32_t(row.roleKeys.size());
    // Each draw uses the whole pool again, so 3 cards from a pool of 2 roles hold at least one
    // role twice.
    for (std::int32_t i = 0; i < row.cardCount; ++i)
        pack->packItems.push_back(row.roleKeys[std::size_t(random.Range(0, poolSize))]);
    return pack;
}

void CardPackSystem::AddPack(const std::shared_ptr<CardPackRecord>& pack) {
    if (!pack) return;
    Data().AddCardPack(pack);
    packsByUid_[pack->uid] = pack;
}

// The old opening pack is dropped before the lookup, so after an unknown uid GrantPackRoles has
// nothing to pay out.
void CardPackSystem::ShowUnpack(std::int64_t uid) {
    openingPack_.reset();
    const auto found = packsByUid_.find(uid);
    if (found == packsByUid_.end()) return;
    openingPack_ = found->second;
    if (ProgressionServices* services = ProgressionServices::In(GetContext(), "ShowUnpack"))
        services->ShowUnpack(*openingPack_);
}

// Relies on new packs being last in the profile's list; uids are not compared.
std::int64_t CardPackSystem::GetNewestPackUid() const {
    const auto& packs = Data().GetProfile().cardPackRecords;
    if (packs.empty() || !packs.back() || packs.back()->uid <= 0) return -1;
    return packs.back()->uid;
}

// Picks are positions in the pack, not role ids: for a pack of 3, picks 0, 2 and 5 grant the first
// and third card and skip the last pick. Clearing the opening pack at the end makes a second call
// do nothing.
void CardPackSystem::GrantPackRoles(const std::vector<std::int32_t>& picks) {
    if (!openingPack_) return;
    // This copy of the pointer keeps the pack alive while the index and the profile let go of it.
    const std::shared_ptr<CardPackRecord> pack = openingPack_;
    RoleCollectionSystem* roles = GetContext() ? GetContext()->Get<RoleCollectionSystem>() : nullptr;
    for (std::int32_t pick : picks) {
        if (pick < 0 || std::size_t(pick) >= pack->packItems.size()) continue;
        if (roles) roles->AddRole(pack->packItems[std::size_t(pick)], 1);
    }
    packsByUid_.erase(pack->uid);
    Data().RemoveCardPack(*pack);
    openingPack_.reset();
}

// Not a plain query: it can reset the stored count. A last reward at 23:50 UTC and a call at 00:10
// fall on different dates, so the count restarts after only 20 minutes.
bool CardPackSystem::CanWatchLobbyAd() {
    const PlayerProfile& profile = Data().GetProfile();
    const DateTime last = DateTime::FromTicks(profile.lastWatchLobbyADDay);
    const DateTime now = WallClock::Current().GetUtcNow();
    engine::Log::Info(Channel, "lastWatchTime = " + std::to_string(last.Day()) + " now = " + std::to_string(now.Day()));
    // Whole UTC dates: the 3rd of March and the 3rd of April are two days. A
    // last reward in the future (the clock was set back) starts no new day.
    if (last.Date() != now.Date() && last.Ticks() < now.Ticks()) Data().SetLobbyAdWatchCount(0);
    return profile.WatchLobbyADTimes < GlobalCfg::LobbyAdsPerDay;
}

// The ad time is recorded before the row lookup, so it is kept even when no pack can be dealt.
// AddPack must come before ShowUnpack, which finds packs only through the index.
void CardPackSystem::GrantMiddlePack() {
    Data().SetLastLobbyAdDay(WallClock::Current().GetUtcNow());
    const CardPackCfg* row = ConfigTables::Get<CardPackCfg>(GlobalCfg::LobbyAdCardPack);
    if (!row) {
        engine::Log::Error(Channel, "the lobby ad pack " + std::string(GlobalCfg::LobbyAdCardPack) + " has no row");
        return;
    }
    const std::shared_ptr<CardPackRecord> pack = RollPack(*row);
    AddPack(pack);
    ShowUnpack(pack->uid);
}

}  // namespace quillfen
