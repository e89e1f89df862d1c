// ResultStatisticsGroup: the run statistics panel of the run result screens:
// hit points (current over maximum with the temporary bonus), level, coins,
// income (the round's pay, with its parts on a line of their own: base, wave, interest, streak and win
// coins) and interest of the battle that just ended. Show and Hide scale the
// panel to 1 or 0 over 0.2 s; IsShown follows the last request at once. The
// template places the panel at scale 0.
//
// Template references: "hpTxt", "levelTxt", "coinTxt", "incomeTxt", "interestTxt", and "incomePartsTxt"
// where the template has it.
#pragma once

#include <string>
#include <string_view>

#include "battle/world/RoundPay.h"

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace quillfen {

class BattleModeSystem;

class ResultStatisticsGroup : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ResultStatisticsGroup";
    static constexpr float kScaleSeconds = 0.2f;
    // The parts of the pay, each "{0} <part>".
    static constexpr std::string_view BaseKey = "UI_RoundPay_Base";
    static constexpr std::string_view WaveKey = "UI_RoundPay_Wave";
    static constexpr std::string_view InterestKey = "UI_RoundPay_Interest";
    static constexpr std::string_view StreakKey = "UI_RoundPay_Streak";
    static constexpr std::string_view WinKey = "UI_RoundPay_Win";
    static constexpr std::string_view KeptKey = "UI_RoundPay_Kept";
    // What the pay is made of, in the player's language: "2 base + 3 wave + 1 interest" and beneath it what the
    // fight's outcome and the coin cap did, "+ 1 streak + 1 win - 2 over the cap".
    static std::string PartsText(const RoundPay& pay);

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    // Fills the texts from the running battle's mode; without one (logged) they stay.
    void Setup();
    // The same from a given battle mode.
    void Setup(BattleModeSystem& mode);
    void Show();
    void Hide();
    bool IsShown() const { return shown_; }

    engine::ComponentRef<engine::Text> hpTxt;
    engine::ComponentRef<engine::Text> levelTxt;
    engine::ComponentRef<engine::Text> coinTxt;
    engine::ComponentRef<engine::Text> incomeTxt;
    engine::ComponentRef<engine::Text> interestTxt;
    engine::ComponentRef<engine::Text> incomePartsTxt;

private:
    void ScaleTo(float scale);

    bool shown_ = false;
};

}  // namespace quillfen
