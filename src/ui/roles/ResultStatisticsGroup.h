// ResultStatisticsGroup: the run statistics panel of the run result screens:
// hit points (current over maximum with the temporary bonus), level, coins,
// income (with the streak coins beside it, "3 +1") and interest of the battle that just ended. Show and Hide scale the
// panel to 1 or 0 over 0.2 s; IsShown follows the last request at once. The
// template places the panel at scale 0.
//
// Template references: "hpTxt", "levelTxt", "coinTxt", "incomeTxt", "interestTxt".
#pragma once

#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace quillfen {

class BattleModeSystem;

class ResultStatisticsGroup : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "ResultStatisticsGroup";
    static constexpr float kScaleSeconds = 0.2f;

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

private:
    void ScaleTo(float scale);

    bool shown_ = false;
};

}  // namespace quillfen
