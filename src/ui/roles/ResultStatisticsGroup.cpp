#include "ui/roles/ResultStatisticsGroup.h"

#include <string>
#include <utility>
#include <vector>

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
    // The base always, the other parts where they pay anything; what the coin cap keeps back comes off.
    std::string text = LocalizedText::Format(BaseKey, {std::to_string(pay.base)});
    const std::pair<std::string_view, int> parts[] = {
        {WaveKey, pay.wave}, {InterestKey, pay.interest}, {StreakKey, pay.streak}, {WinKey, pay.win}};
    for (const auto& [key, coins] : parts) {
        if (coins != 0) text += " + " + LocalizedText::Format(key, {std::to_string(coins)});
    }
    if (pay.kept != 0) text += " - " + LocalizedText::Format(KeptKey, {std::to_string(pay.kept)});
    return text;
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
