// Settles an explore run when it ends: the reward level the run reached (the
// chapter's reward conditions tested in order up to the first unmet one), the
// account experience and gems of that level with the run's bonus percentages
// and, for a won run, the honors' bonus fractions; role cards drawn from the
// chapter's enemy roles, plus the honors' bonus cards when the run was won;
// pays them to the player's profile and records the chapter's result. Keeps
// the figures for the explore result screen. During the run it collects the
// bonuses that honor effects grant.
//
// A battle system of the explore mode only, registered under
// "ExploreRecordSystem" after the trader; nothing of it is saved. The run
// controller resets it before the run is created or loaded (so the fractions
// that the stored honors add again on load are kept) and settles it once.
// The profile is reached through the mode services' handlers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameSystem.h"
#include "run/honors/IExploreRecord.h"
#include "run/modes/IExploreEvents.h"

namespace quillfen {

class ChapterInfoCfg;
class ChapterRewardCondition;
struct ChapterRunEnd;
class ExploreData;

class ExploreRecordSystem : public GameSystem, public IExploreRecord, public IExploreEvents {
public:
    static constexpr std::string_view ClassName = "ExploreRecordSystem";
    // Role id and card count, in the order the roles were first added.
    using RoleCards = std::vector<std::pair<std::string, std::int32_t>>;

    void Reset();
    void AddGemBonus(float fraction) override { gemBonus_ += fraction; }
    void AddExpBonus(float fraction) override { expBonus_ += fraction; }
    void AddCount(const std::string& roleId, std::int32_t count) override;
    // Once per run: a second settlement before the next Reset pays nothing (logged).
    void Settle(const ExploreData& data, bool won);
    // The settlement's test of one reward condition against the run as it stands now: its hit points for
    // HpLargerThan, its place on the map for BossClean; any other kind never holds. The run record itself is
    // not read: what the conditions look at lives in the run's systems.
    bool IsConditionMet(const ExploreData& data, const ChapterRewardCondition& condition) const;

    std::int32_t GetExpReward() const { return expReward_; }
    std::int32_t GetGemReward() const { return gemReward_; }
    std::int32_t GetRewardLevel() const { return rewardLevel_; }
    const ChapterInfoCfg* GetChapterInfo() const { return chapterInfo_; }
    const RoleCards& GetDroppedRoleCards() const { return droppedRoleCards_; }
    // Test seam: the record tests read the bonuses the honours added before a reward uses them.
    float GetGemBonus() const { return gemBonus_; }
    float GetExpBonus() const { return expBonus_; }
    const RoleCards& GetBonusRoleCards() const { return bonusRoleCards_; }

    // What the run controller calls.
    void ResetRecord() override { Reset(); }
    void SettleRun(ExploreData& data, bool won) override { Settle(data, won); }

private:
    static void Add(RoleCards& cards, const std::string& roleId, std::int32_t count);
    // What the chapter's reward conditions look at as the run ends: its hit points and whether it stands on the
    // map's last node.
    ChapterRunEnd RunEnd() const;

    std::int32_t expReward_ = 0;
    std::int32_t gemReward_ = 0;
    std::int32_t rewardLevel_ = -1;
    const ChapterInfoCfg* chapterInfo_ = nullptr;
    RoleCards droppedRoleCards_;
    float gemBonus_ = 0.0f;
    float expBonus_ = 0.0f;
    RoleCards bonusRoleCards_;
    bool settled_ = false;
};

}  // namespace quillfen
