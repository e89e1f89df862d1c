// RunResultScreen: what the explore and endless result screens share. Both
// end a run that its mode has already settled (rewards paid, cards added to
// the collection, the run's save gone); they only read the settled record.
// Shared here: the experience and gem lines, the dropped role chips (each
// marked when its role can be upgraded now), the run statistics panel and its
// button, the buttons that leave the run through the app's scene flow, the
// victory title's effects (started together, drawn above the screen) and the
// pieces of the entrance timeline both screens play.
//
// Template references shared by both screens: "victoryGroup", "winWings"
// (list), "winEffects" (list), "frameGroup", "basicRewardGroup",
// "rewardLines", "dropGroup", "buttonGroup", "expTxt", "gemTxt",
// "restartBtn", "backToLobbyBtn", "evaluateBtn", "statisticsBtn",
// "statisticsGroup", "dropGrid", "roleChipViewTmpl", "noDropTxt",
// "upgradableTmpl".
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class ResultStatisticsGroup;
class RoleChipView;

class RunResultScreen : public UIBase {
public:
    // Where the victory effect stands under the victory title once its effect point has spawned it.
    static constexpr std::string_view kVictoryEffectPath = "effect_point/Effect_UI_Victory01(Clone)";
    // The same instance as this engine names it (a spawned copy keeps its template's name).
    static constexpr std::string_view kVictoryEffectOwnPath = "effect_point/Effect_UI_Victory01";
    static constexpr std::string_view kGlowPath = "Glow/Guangshu";
    // The upgradable mark's place under its chip.
    static constexpr float kUpgradableMarkY = -68.0f;
    // Role id and card count, in the order the roles were first recorded.
    using RoleCards = std::vector<std::pair<std::string, std::int32_t>>;

    void BindReferences(engine::PrefabReferences& references) override;

    void OnClickRestartBtn();
    void OnClickBackLobby();
    void OnClickStatisticsBtn();
    // The evaluate button has nothing to do.
    void OnClickStoreBtn() {}

    // One chip per dropped role in record order, or the no-drop text.
    void ShowDropRoles(const RoleCards& drops);
    // Starts the first particle system under win effects 2, 0 and 1, in that order, with its child effects.
    void PlayWinEffects();

    // Test seam: the result tests read the role chips dropped.
    const std::vector<RoleChipView*>& DropChips() const { return dropChips_; }

    engine::NodeHandle victoryGroup;
    std::vector<engine::NodeHandle> winWings;
    std::vector<engine::NodeHandle> winEffects;
    engine::ComponentRef<engine::CanvasGroup> frameGroup;
    engine::ComponentRef<engine::CanvasGroup> basicRewardGroup;
    engine::ComponentRef<engine::CanvasGroup> rewardLines;
    engine::ComponentRef<engine::CanvasGroup> dropGroup;
    engine::ComponentRef<engine::CanvasGroup> buttonGroup;
    engine::ComponentRef<engine::Text> expTxt;
    engine::ComponentRef<engine::Text> gemTxt;
    engine::ComponentRef<engine::Button> restartBtn;
    engine::ComponentRef<engine::Button> backToLobbyBtn;
    engine::ComponentRef<engine::Button> evaluateBtn;
    engine::ComponentRef<engine::Button> statisticsBtn;
    engine::ComponentRef<ResultStatisticsGroup> statisticsGroup;
    engine::NodeHandle dropGrid;
    engine::ComponentRef<RoleChipView> roleChipViewTmpl;
    engine::ComponentRef<engine::Text> noDropTxt;
    engine::NodeHandle upgradableTmpl;

protected:
    // The evaluate button shows on iOS only.
    void ShowEvaluateForPlatform();
    // Binds the four buttons once for the screen's life.
    void ConnectButtons();
    // The experience and gem lines: "+" and the amount.
    void ShowRewards(std::int32_t exp, std::int32_t gems);
    // The statistics of the battle's mode; the panel marked hidden.
    void SetupStatistics();
    // Starts RaiseEffectSortingOrder on the screen.
    void StartRaiseEffectSortingOrder();

    // Timeline steps: each sets its start state at once and places its tween.
    void PlaceFrameFade(engine::Sequence& timeline);
    void PlaceWings(engine::Sequence& timeline, const std::vector<engine::NodeHandle>& wings);
    void PlaceWinEffects(engine::Sequence& timeline);
    // The three blocks below the title from `start` on: basic rewards, the second reward block, drops and buttons.
    void PlaceBlocks(engine::Sequence& timeline, float start);
    // The statistics panel starts invisible.
    void HideStatisticsAtOnce();

private:
    engine::Routine RaiseEffectSortingOrder();

    std::vector<RoleChipView*> dropChips_;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
};

}  // namespace quillfen
