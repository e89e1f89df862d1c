/*
 * Keeps live talent objects in step with the profile's talent records and the point balance. Init
 * builds one object per record, repairs totals that disagree, then activates the learned ones;
 * Upgrade and the refunds change the profile first, then the object, then publish an event. The
 * map owns the objects and the learned list points into it, so ClearTalents empties both together.
 */
#include "meta/progression/TalentSystem.h"

#include <algorithm>
#include <stdexcept>

#include "config/GlobalCfg.h"
#include "config/TalentCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/player/PlayerDataSystem.h"
#include "meta/progression/TalentFactory.h"

namespace quillfen {

namespace {

template <class... Args>
void Post(const EventKey<Args...>& key, std::type_identity_t<Args>... args) {
    EventCenter::Instance().Publish(key, std::move(args)...);
}

}  // namespace

TalentSystem::~TalentSystem() {
    Destroy();
}

PlayerDataSystem& TalentSystem::Data() const {
    if (!playerDataSystem_) throw std::logic_error("TalentSystem used before Init");
    return *playerDataSystem_;
}

PlayerCurrencySystem& TalentSystem::Currency() const {
    if (!playerCurrencySystem_) throw std::logic_error("TalentSystem used before Init");
    return *playerCurrencySystem_;
}

// Building precedes activation because it may refund talents, which must not start acting. The
// listener comes last, so an exception on the way leaves listening_ false and Destroy removes
// nothing.
void TalentSystem::Init() {
    ISystemContainer* context = GetContext();
    playerDataSystem_ = context ? context->Get<PlayerDataSystem>() : nullptr;
    playerCurrencySystem_ = context ? context->Get<PlayerCurrencySystem>() : nullptr;
    if (!playerDataSystem_ || !playerCurrencySystem_)
        throw std::logic_error("TalentSystem needs the PlayerDataSystem and PlayerCurrencySystem registered before it");
    BuildTalents();
    for (TalentBase* talent : learnedTalents_) talent->Activate();
    EventCenter::Instance().AddListener(PlayerDataSystem::DataRestoredEvent, this, &TalentSystem::OnDataRestored);
    listening_ = true;
}

// The destructor runs this too, so the flag prevents a second removal, while Deactivate is called
// again on talents still listed.
void TalentSystem::Destroy() {
    for (TalentBase* talent : learnedTalents_) talent->Deactivate();
    if (listening_) {
        EventCenter::Instance().RemoveListener(PlayerDataSystem::DataRestoredEvent, this, &TalentSystem::OnDataRestored);
        listening_ = false;
    }
}

void TalentSystem::ClearTalents() {
    learnedTalents_.clear();
    talentsById_.clear();
    levelsByRow_.clear();
}

void TalentSystem::BuildTalents() {
    ClearTalents();
    spentPoints_ = 0;
    unlockedRows_ = 1;
    rowThresholds_ = GlobalCfg::TalentTierThresholdList();
    for (const auto& record : Data().GetProfile().talentRecords) {
        const TalentCfg* cfg = ConfigTables::Get<TalentCfg>(record->id);
        std::unique_ptr<TalentBase> talent = cfg ? TalentFactory::Instance().Create(cfg->className) : nullptr;
        if (!talent) {
            // A bad row must not cost the player the points in it: the talent
            // stays in the tree, counted and refundable, and never acts.
            engine::Log::Error(Channel, "talent " + record->id + " has no known talent class; it does nothing");
            talent = std::make_unique<TalentBase>();
        }
        talent->Init(*record);
        // Kept because the move below empties talent. A duplicate id fails the emplace and may
        // destroy the new object, so raw is used only past that check.
        TalentBase* raw = talent.get();
        if (!talentsById_.emplace(record->id, std::move(talent)).second) {
            engine::Log::Error(Channel, "talent " + record->id + " is listed twice; the second record is ignored");
            continue;
        }
        if (record->level > 0) {
            learnedTalents_.push_back(raw);
            if (cfg) levelsByRow_[cfg->tier] += record->level;
        }
        spentPoints_ += record->level;
    }
    // Each account level is worth one point, spent or free: at level 10, 6 spent and 4 free agree,
    // while 6 and 3 lead to refunds and a balance of 10.
    if (spentPoints_ + Currency().GetTalentPoints() != Currency().GetLevel()) {
        engine::Log::Warning(Channel, "talent points disagree with the account level; every talent is refunded");
        ResetTalents();
        Data().SetTalentPoints(Currency().GetLevel());
    }
    ValidateRows();
    UpdateUnlockedRows(false);
}

// Walks the rows upward, comparing each threshold with the levels held in the rows below. With
// thresholds 0, 3, 6 and 2 levels in row 1, row 2 needs 3 and fails, so rows 2 and 3 are both
// reset.
void TalentSystem::ValidateRows() {
    const std::int32_t rows = std::int32_t(rowThresholds_.size());
    std::int32_t below = 0;
    for (std::int32_t row = 1; row <= rows; ++row) {
        if (row >= 2 && rowThresholds_[std::size_t(row - 1)] > below) {
            for (std::int32_t locked = row; locked <= rows; ++locked) ResetRow(locked);
            return;
        }
        const auto found = levelsByRow_.find(row);
        below += found == levelsByRow_.end() ? 0 : found->second;
    }
}

// The profile decides first: if it refuses, points and object stay as they were. The level is read
// before LowerLevel because the same number goes back as points. The caller takes the talent off
// the learned list.
bool TalentSystem::Refund(TalentBase& talent) {
    const std::int32_t level = talent.GetLevel();
    if (!Data().LowerTalentLevel(talent.GetId(), level)) return false;
    spentPoints_ -= level;
    Data().AddTalentPoints(level);
    talent.Deactivate();
    talent.LowerLevel(level);
    Post(TalentChangedEvent, talent.GetId(), std::int32_t(0));
    return true;
}

void TalentSystem::ResetRow(std::int32_t row) {
    for (std::size_t i = 0; i < learnedTalents_.size();) {
        TalentBase& talent = *learnedTalents_[i];
        if (talent.GetCfg() && talent.GetCfg()->tier == row && Refund(talent)) {
            learnedTalents_.erase(learnedTalents_.begin() + std::ptrdiff_t(i));
            continue;
        }
        ++i;
    }
}

void TalentSystem::ResetTalents() {
    // A talent the profile refuses to lower keeps its level, so it stays learned.
    std::vector<TalentBase*> kept;
    // The loop walks a copy and the list is replaced only afterwards, so listeners called from
    // Refund still see the old list.
    for (TalentBase* talent : std::vector<TalentBase*>(learnedTalents_)) {
        if (!Refund(*talent)) kept.push_back(talent);
    }
    learnedTalents_ = std::move(kept);
    UpdateUnlockedRows(true);
}

// Counts the thresholds before the first one above the spent points, which relies on ascending
// order. With 0, 3, 6 and 4 points spent, 6 at index 2 is the first larger one, so 2 rows are
// open.
void TalentSystem::UpdateUnlockedRows(bool notify) {
    const std::int32_t old = unlockedRows_;
    const auto first = std::find_if(rowThresholds_.begin(), rowThresholds_.end(),
                                    [&](std::int32_t threshold) { return threshold > spentPoints_; });
    unlockedRows_ = std::int32_t(first - rowThresholds_.begin());
    if (notify && unlockedRows_ != old) Post(RowsChangedEvent, unlockedRows_, old);
}

bool TalentSystem::Upgrade(const std::string& talentId) {
    if (Currency().GetTalentPoints() <= 0) return false;
    // Checked before anything is spent: 3 free and 4 spent do not make level 8, so talents are
    // refunded, the balance becomes 8 and this upgrade fails.
    if (Currency().GetTalentPoints() + spentPoints_ != Currency().GetLevel()) {
        ResetTalents();
        Data().SetTalentPoints(Currency().GetLevel());
        Post(TalentChangedEvent, talentId, std::int32_t(0));
        return false;
    }
    const auto found = talentsById_.find(talentId);
    if (found == talentsById_.end()) return false;
    if (!Data().RaiseTalentLevel(talentId, 1)) return false;
    Data().SpendTalentPoints(1);
    spentPoints_ += 1;
    TalentBase& talent = *found->second;
    talent.RaiseLevel(1);
    // Only a talent's first level lists and activates it; later levels reach the running object
    // through RaiseLevel.
    if (std::find(learnedTalents_.begin(), learnedTalents_.end(), &talent) == learnedTalents_.end()) {
        learnedTalents_.push_back(&talent);
        talent.Activate();
    }
    Post(TalentChangedEvent, talentId, talent.GetLevel());
    UpdateUnlockedRows(true);
    return true;
}

const TalentBase* TalentSystem::GetTalent(const std::string& talentId) const {
    const auto found = talentsById_.find(talentId);
    return found == talentsById_.end() ? nullptr : found->second.get();
}

// Deactivation comes before clearing, which destroys the objects; pointers obtained earlier from
// GetTalent are dead afterwards.
void TalentSystem::OnDataRestored() {
    for (TalentBase* talent : learnedTalents_) talent->Deactivate();
    ClearTalents();
    BuildTalents();
    for (TalentBase* talent : learnedTalents_) talent->Activate();
}

}  // namespace quillfen
