/*
 * Turns the wave a finished run reached into account rewards. SettleRun picks the reward row,
 * works out the bonuses, draws the cards and only then pays the lobby systems; the figures stay in
 * the members to be read afterwards. Drawn cards add up in roleCards, so Reset has to run before
 * each settlement, or earlier draws would be paid again.
 */
#include "run/modes/EndlessRecordSystem.h"

#include <algorithm>
#include <cmath>

#include "battle/world/BattleModeSystem.h"
#include "config/EndlessRwardsCfg.h"
#include "config/FightEnemyInfoCfg.h"
#include "core/ConfigTables.h"
#include "core/ISystemContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "meta/player/ChapterProgressSystem.h"
#include "meta/player/PlayerCurrencySystem.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "run/modes/EndlessData.h"

namespace quillfen {

namespace {
constexpr std::string_view Channel = "EndlessRecord";
}

void EndlessRecordSystem::Reset() {
    exp = 0;
    gems = 0;
    roleCards.clear();
}

void EndlessRecordSystem::AddCard(const std::string& roleId) {
    for (auto& [id, count] : roleCards) {
        if (id == roleId) {
            ++count;
            return;
        }
    }
    roleCards.emplace_back(roleId, 1);
}

void EndlessRecordSystem::SettleRun(const EndlessData& data) {
    const int wave = data.BattleData ? data.BattleData->Wave : 0;

    rewardRow = nullptr;
    const std::vector<EndlessRwardsCfg*>& rows = ConfigTables::GetAll<EndlessRwardsCfg>();
    for (const EndlessRwardsCfg* row : rows) {
        // Relies on the rows being in rising order of fromWave; the last one not above the wave is
        // taken. With rows from 1, 10 and 20, wave 15 takes the row from 10, and wave 0 finds
        // none.
        if (row->fromWave > wave) break;
        rewardRow = row;
    }
    if (!rewardRow) {
        // The table should start at the first wave; without a band there is nothing to pay.
        engine::Log::Warning(Channel, "No endless reward band for wave " + std::to_string(wave));
        exp = 0;
        gems = 0;
        return;
    }

    const ChapterProgressSystem* chapters = LobbySystems::Get<ChapterProgressSystem>();
    const int stars = chapters ? chapters->SumChapterStars() : 0;
    gemBonusRate = 0.0f;
    const auto& thresholds = rewardRow->starThresholds;
    int index = -1;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // Rising order is needed here too. With thresholds 10, 20 and 30, a total of 25 stars ends
        // at index 1 and takes the second gem bonus; below 10 stars the index stays -1 and the
        // rate 0.
        if (thresholds[i] > stars) break;
        index = static_cast<int>(i);
    }
    if (index >= 0 && static_cast<std::size_t>(index) < rewardRow->gemBonuses.size()) {
        gemBonusRate = rewardRow->gemBonuses[static_cast<std::size_t>(index)];
    }

    int expPerc = 0;
    int gemPerc = 0;
    if (ISystemContainer* context = GetContext()) {
        if (BattleModeSystem* mode = context->Get<BattleModeSystem>()) {
            expPerc = mode->GetRunStats().GetTempChapterExpPerc();
            gemPerc = mode->GetRunStats().GetTempChapterGemPerc();
        }
    }
    const int baseExp = rewardRow->rewardExp;
    // The bonus is rounded down before it is added: 15 percent of 50 is 7.5, so 57 is paid.
    exp = baseExp + static_cast<int>(std::floor(static_cast<float>(expPerc) / 100.0f * static_cast<float>(baseExp)));
    const int baseGems = rewardRow->rewardGems;
    // The run's percentage and the star bonus are summed, not compounded: 25 percent and a rate of
    // 0.25 on 200 gems give a factor of 0.5 and 300 gems in all.
    const float gemFactor = static_cast<float>(gemPerc) / 100.0f + gemBonusRate;
    gems = baseGems + static_cast<int>(std::floor(gemFactor * static_cast<float>(baseGems)));

    std::vector<std::string> pool;
    for (const FightEnemyInfoCfg* enemy : ConfigTables::GetAll<FightEnemyInfoCfg>()) {
        for (const std::string& family : rewardRow->pools) {
            if (std::find(enemy->group.begin(), enemy->group.end(), family) != enemy->group.end()) {
                // An enemy is entered once for each family that matches, so one that belongs to
                // two of the row's pools is twice as likely to be drawn as one that belongs to a
                // single pool.
                pool.push_back(enemy->className);
            }
        }
    }
    if (!pool.empty()) {
        engine::RandomSource& random = engine::SharedRandom::Get();
        for (int i = 0; i < rewardRow->count; ++i) {
            // A draw leaves the pool unchanged, so the same id can come up again; AddCard then
            // raises its count.
            AddCard(pool[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(pool.size())))]);
        }
    }

    if (PlayerCurrencySystem* currency = LobbySystems::Get<PlayerCurrencySystem>()) {
        currency->AddExp(exp);
        currency->AddGems(gems);
    }
    if (RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>()) {
        for (const auto& [roleId, count] : roleCards) roles->AddRole(roleId, count);
    }
}

}  // namespace quillfen
