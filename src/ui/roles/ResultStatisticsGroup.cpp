#include "ui/roles/ResultStatisticsGroup.h"

#include <string>

#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "core/FloatRounding.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace quillfen {
namespace {

void Write(const engine::ComponentRef<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

}  // namespace

void ResultStatisticsGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("hpTxt", hpTxt);
    r.Bind("levelTxt", levelTxt);
    r.Bind("coinTxt", coinTxt);
    r.Bind("incomeTxt", incomeTxt);
    r.Bind("interestTxt", interestTxt);
}

void ResultStatisticsGroup::Setup() {
    shown_ = false;
    BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>();
    if (!mode) {
        engine::Log::Warning("ui", "ResultStatisticsGroup: no running battle mode; the statistics stay as they were");
        return;
    }
    Setup(*mode);
}

void ResultStatisticsGroup::Setup(BattleModeSystem& mode) {
    shown_ = false;
    const RunStats& stats = mode.GetRunStats();
    Write(hpTxt, std::to_string(stats.GetHp()) + "/" + std::to_string(stats.GetMaxHp() + stats.GetTempMaxHP()));
    Write(levelTxt, std::to_string(stats.GetLevel()));
    Write(coinTxt, std::to_string(stats.GetCoin()));
    // The streak coins of the round income stand beside the base income they come on top of.
    const int streak = mode.GetStreakIncome();
    Write(incomeTxt, std::to_string(mode.GetBaseIncome()) + (streak > 0 ? " +" + std::to_string(streak) : ""));
    const float percent = mode.GetInterestRate() * 100.0f;
    Write(interestTxt, std::to_string(FloatRounding::RoundHalfEvenToInt(percent)) + "%");
}

void ResultStatisticsGroup::ScaleTo(float scale) {
    // The last request decides: a running scale is stopped and the new one starts from where it stood.
    engine::TweenManager::Shared().KillTarget(GetNode());
    engine::Tweens::Scale(GetNode(), scale, kScaleSeconds);
}

void ResultStatisticsGroup::Show() {
    ScaleTo(1.0f);
    shown_ = true;
}

void ResultStatisticsGroup::Hide() {
    ScaleTo(0.0f);
    shown_ = false;
}

}  // namespace quillfen
