#include "ui/roles/ResultStatisticsGroup.h"

#include <string>

#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "core/FloatRounding.h"
#include "core/LocalizedText.h"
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

std::string ResultStatisticsGroup::PartsText(const RoundPay& pay) {
    // Two lines: what the run and the wave give (the base always, the others where they pay anything), then
    // what the fight's outcome gave and what the coin cap kept back.
    const auto part = [](std::string_view key, int coins) { return LocalizedText::Format(key, {std::to_string(coins)}); };
    std::string given = part(BaseKey, pay.base);
    if (pay.wave != 0) given += " + " + part(WaveKey, pay.wave);
    if (pay.interest != 0) given += " + " + part(InterestKey, pay.interest);
    std::string fought;
    if (pay.streak != 0) fought += " + " + part(StreakKey, pay.streak);
    if (pay.win != 0) fought += " + " + part(WinKey, pay.win);
    if (pay.kept != 0) fought += " - " + part(KeptKey, pay.kept);
    // The second line starts with its sign.
    return fought.empty() ? given : given + "\n" + fought.substr(1);
}

void ResultStatisticsGroup::BindReferences(engine::PrefabReferences& r) {
    r.Bind("hpTxt", hpTxt);
    r.Bind("levelTxt", levelTxt);
    r.Bind("coinTxt", coinTxt);
    r.Bind("incomeTxt", incomeTxt);
    // The parts' line is the Endless and Explore result screens'; a panel without it shows the sum alone.
    if (r.Has("incomePartsTxt")) r.Bind("incomePartsTxt", incomePartsTxt);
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
    // The round's pay as the mode pays it, and its parts beneath.
    const RoundPay pay = mode.GetRoundPay();
    Write(incomeTxt, std::to_string(pay.Total()));
    Write(incomePartsTxt, PartsText(pay));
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
