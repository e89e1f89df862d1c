/*
 * Honor bonuses gather in the members during a run, and Settle turns them, the chapter's row and
 * the run's state into figures, then pays those out. It first fixes the reward level, next
 * computes experience, gems and cards, and only then calls the lobby's systems. Reset has to come
 * before each run's bonuses and settlement, because it clears the fractions and reopens the
 * settled flag. The figures stay in the members after the payout for later reading.
 */
#include "explore/map/ExploreRecordSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/world/BattleModeSystem.h"
#include "config/ChapterInfoCfg.h"
#include "config/ChapterRewardRules.h"
#include "config/FightEnemyInfoCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "run/honors/IExploreMap.h"
#include "run/modes/ExploreData.h"
#include "run/modes/IExploreRunMap.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "ExploreRecord";

// Entry `level` of a per-level list; 0 (logged) when the list is too short.
std::int32_t AtLevel(const std::vector<std::int32_t>& list, std::int32_t level, std::string_view what,
                     const std::string& chapterId) {
    // Levels count from 0, so level 2 reads the third entry. The sign is tested before the cast,
    // which would turn -1 into a huge index.
    if (level >= 0 && static_cast<std::size_t>(level) < list.size()) return list[static_cast<std::size_t>(level)];
    engine::Log::Error(Channel, "ChapterInfoCfg " + chapterId + " has no " + std::string(what) + " for reward level " +
                                    std::to_string(level) + "; 0 is paid");
    return 0;
}

// amount + floor(fraction x amount) in single precision, kept in int range.
std::int32_t WithFraction(std::int32_t amount, float fraction) {
    const float extra = std::floor(fraction * static_cast<float>(amount));
    // Only the extra part passes through float, which is exact for whole numbers just up to
    // 16,777,216. The base amount is added as a double, which holds every 32-bit integer exactly.
    const double sum = static_cast<double>(amount) + static_cast<double>(extra);
    // The clamp must come before the cast: converting a double outside the int range is undefined
    // behaviour.
    return static_cast<std::int32_t>(std::clamp(sum, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}
}  // namespace

void ExploreRecordSystem::Reset() {
    expReward_ = 0;
    gemReward_ = 0;
    gemBonus_ = 0.0f;
    expBonus_ = 0.0f;
    droppedRoleCards_.clear();
    rewardLevel_ = -1;
    settled_ = false;
}

// Keeps one entry per role: a known role's count grows in place and a new role goes to the end,
// which preserves the order of first adding.
void ExploreRecordSystem::Add(RoleCards& cards, const std::string& roleId, std::int32_t count) {
    auto found = std::find_if(cards.begin(), cards.end(), [&](const auto& entry) { return entry.first == roleId; });
    if (found == cards.end()) {
        cards.emplace_back(roleId, count);
    } else {
        found->second += count;
    }
}

void ExploreRecordSystem::AddCount(const std::string& roleId, std::int32_t count) {
    // Held apart from the dropped cards, because Settle merges these only into a won run.
    Add(bonusRoleCards_, roleId, count);
}

ChapterRunEnd ExploreRecordSystem::RunEnd() const {
    ChapterRunEnd end;
    ISystemContainer* context = GetContext();
    if (BattleModeSystem* mode = context ? context->Get<BattleModeSystem>() : nullptr) {
        const RunStats& stats = mode->GetRunStats();
        end.hp = stats.GetHp();
        end.maxHp = stats.GetMaxHp();
        end.tempMaxHp = stats.GetTempMaxHP();
    }
    IExploreRunMap* map = nullptr;
    if (context) {
        // A map system that is not registered may surface as a logic_error; it then counts as not
        // standing on the final node, and the settlement goes on.
        try {
            map = context->Get<IExploreRunMap>(IExploreMap::RegisteredName);
        } catch (const std::logic_error&) {
            map = nullptr;
        }
    }
    end.onFinalNode = map ? map->IsAtMapEnd() : false;
    return end;
}

bool ExploreRecordSystem::IsConditionMet(const ExploreData&, const ChapterRewardCondition& condition) const {
    // The run's state is gathered afresh for each condition, so no earlier snapshot has to be kept
    // up to date.
    return ChapterRewardRules::IsMet(condition, RunEnd());
}

void ExploreRecordSystem::Settle(const ExploreData& data, bool won) {
    if (settled_) {
        engine::Log::Warning(Channel, "The explore run was settled already; nothing is paid again");
        return;
    }
    // Set before any work, so a settlement that finds no chapter row or reaches no level also
    // counts as the run's one settlement.
    settled_ = true;
    chapterInfo_ = ConfigTables::Get<ChapterInfoCfg>(data.chapter);
    if (!chapterInfo_)
        engine::Log::Error(Channel, "No ChapterInfoCfg row \"" + data.chapter + "\"; the run pays nothing");

    // The conditions in order, up to the first that does not hold; the level is the count met minus one.
    const std::int32_t level =
        chapterInfo_ ? ChapterRewardRules::RewardLevel(*chapterInfo_,
                                                       [this, &data](const ChapterRewardCondition& condition) {
                                                           return IsConditionMet(data, condition);
                                                       })
                     : -1;

    if (level >= 0) {
        const std::string& id = chapterInfo_->id;
        // The fraction is what WithFraction adds on top of the base, so 0.5 alone pays one and a
        // half times the listed amount. With 25 percent from the run stats it is 0.75, and a won
        // run with an honor bonus of 0.25 reaches 1.0, which doubles the amount.
        float expFraction = 0.5f;
        float gemFraction = 0.5f;
        ISystemContainer* context = GetContext();
        if (BattleModeSystem* mode = context ? context->Get<BattleModeSystem>() : nullptr) {
            expFraction += static_cast<float>(mode->GetRunStats().GetTempChapterExpPerc()) / 100.0f;
            gemFraction += static_cast<float>(mode->GetRunStats().GetTempChapterGemPerc()) / 100.0f;
        }
        expReward_ = AtLevel(chapterInfo_->rewardExp, level, "experience", id);
        gemReward_ = AtLevel(chapterInfo_->rewardGems, level, "gems", id);
        if (won) {
            gemFraction += gemBonus_;
            expFraction += expBonus_;
        }
        expReward_ = WithFraction(expReward_, expFraction);
        gemReward_ = WithFraction(gemReward_, gemFraction);

        std::vector<std::string> candidates;
        for (const FightEnemyInfoCfg* row : ConfigTables::GetAll<FightEnemyInfoCfg>()) {
            if (!row) continue;
            for (const std::string& tag : chapterInfo_->rewardRoleGroups) {
                if (std::find(row->group.begin(), row->group.end(), tag) != row->group.end()) {
                    // There is no break after a match: a role that carries two of the chapter's
                    // tags is listed twice and is twice as likely to be drawn as a role with one.
                    candidates.push_back(row->className);
                }
            }
        }
        // Without candidates the card count is not looked up either, so a chapter with no matching
        // role logs no missing entry here.
        if (!candidates.empty()) {
            const std::int32_t draws = AtLevel(chapterInfo_->rewardCardCounts, level, "card count", id);
            for (std::int32_t i = 0; i < draws; ++i) {
                const std::int32_t at =
                    engine::SharedRandom::Get().Range(0, static_cast<std::int32_t>(candidates.size()));
                // Draws are made with replacement; a role that comes up again raises the count of
                // its existing entry.
                Add(droppedRoleCards_, candidates[static_cast<std::size_t>(at)], 1);
            }
        }
    }
    // Stands outside the level test, so a won run gets the honors' cards even at level -1.
    if (won) {
        for (const auto& [roleId, count] : bonusRoleCards_) Add(droppedRoleCards_, roleId, count);
    }

    // The run pays into the lobby's systems; without a lobby (a test of the run alone) nothing is paid.
    if (PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>()) {
        currency->AddExp(expReward_);
        currency->AddGems(gemReward_);
    }
    if (RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>()) {
        for (const auto& [roleId, count] : droppedRoleCards_) roles->AddRole(roleId, count);
    }
    // Lost runs and level -1 are recorded too; only a missing chapter row prevents it.
    if (chapterInfo_) {
        if (ChapterProgressSystem* chapters = LobbySystems::Get<ChapterProgressSystem>())
            chapters->RecordChapterResult(chapterInfo_->id, won, level);
    }
    // Assigned last: until the payout calls above have returned, GetRewardLevel still gives the
    // value from before this settlement.
    rewardLevel_ = level;
}

}  // namespace quillfen
