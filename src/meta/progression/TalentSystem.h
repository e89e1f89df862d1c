// The player's talent tree between runs: one talent object per talent record
// of the profile, the learned ones switched on for the life of the app so that
// they act in every run, and the bookkeeping of talent points (one per account
// level; a level costs one point; a full reset refunds all) and of the tree's
// rows, which open as points are spent. A lobby system registered after the
// card pack system; a restored profile rebuilds every talent object.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "core/GameSystem.h"
#include "core/IDestroySystem.h"
#include "core/IInitSystem.h"
#include "meta/progression/TalentBase.h"

namespace quillfen {

class PlayerCurrencySystem;
class PlayerDataSystem;

class TalentSystem : public GameSystem, public IInitSystem, public IDestroySystem {
public:
    static constexpr std::string_view ClassName = "TalentSystem";
    static constexpr std::string_view Channel = "TalentSystem";
    // (talent id, level): after an upgrade, and with 0 for each refunded talent.
    static constexpr EventKey<std::string, std::int32_t> TalentChangedEvent{"17b616cfc5b92ea5f9aee127e982f301"};
    // (new unlocked rows, old unlocked rows).
    static constexpr EventKey<std::int32_t, std::int32_t> RowsChangedEvent{"ae1cd21e0861937c65043ae84fc18664"};

    TalentSystem() = default;
    ~TalentSystem() override;

    // Builds the talents, switches the learned ones on and follows restores.
    void Init() override;
    // Switches the learned talents off and stops following restores.
    void Destroy() override;

    // One level for one point; false (nothing spent) without a point, at the
    // talent's maxLevel, for an unknown id, or when the points disagreed with
    // the account level (then everything is refunded first).
    bool Upgrade(const std::string& talentId);
    // Refunds every learned talent (the screen charges for a reset before).
    void ResetTalents();
    std::int32_t GetSpentTalentPoints() const { return spentPoints_; }
    std::int32_t GetUnlockedRowCount() const { return unlockedRows_; }
    // The points to spend before the row of the tier (1 on) opens; 0 for a tier with no threshold.
    std::int32_t GetTierThreshold(std::int32_t tier) const {
        return tier >= 1 && std::size_t(tier) <= rowThresholds_.size() ? rowThresholds_[std::size_t(tier - 1)] : 0;
    }

    // Test seam: the talent tests read a talent object and the learned list.
    // The talent object of the id, or null.
    const TalentBase* GetTalent(const std::string& talentId) const;
    const std::vector<TalentBase*>& GetLearnedTalents() const { return learnedTalents_; }

private:
    PlayerDataSystem& Data() const;
    PlayerCurrencySystem& Currency() const;
    void BuildTalents();
    void ValidateRows();
    void ResetRow(std::int32_t row);
    // Refunds one learned talent; false when the profile refused (it stays learned).
    bool Refund(TalentBase& talent);
    void UpdateUnlockedRows(bool notify);
    void ClearTalents();
    void OnDataRestored();

    PlayerDataSystem* playerDataSystem_ = nullptr;
    PlayerCurrencySystem* playerCurrencySystem_ = nullptr;
    std::vector<TalentBase*> learnedTalents_;
    std::map<std::string, std::unique_ptr<TalentBase>, std::less<>> talentsById_;
    std::vector<std::int32_t> rowThresholds_;
    std::map<std::int32_t, std::int32_t> levelsByRow_;
    std::int32_t spentPoints_ = 0;
    std::int32_t unlockedRows_ = 1;
    bool listening_ = false;
};

}  // namespace quillfen
