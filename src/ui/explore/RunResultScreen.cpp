/*
 * Fills the shared parts of a run's result screen and builds the entrance animation from separate
 * steps. The Place methods set start states immediately and insert tweens at fixed times into a
 * timeline the caller supplies, so their order of calls matters little but their times have to fit
 * together. Beside the timeline, a routine waits one frame, picks up the spawned victory effect
 * and stores it in winEffects, the list from which the timeline later starts the particles.
 * Template references are resolved at each use, and a missing one generally drops just its own
 * part.
 */
#include "ui/explore/RunResultScreen.h"

#include "battle/fx/effects/IParticleSystem.h"
#include "battle/fx/effects/ISortingRenderer.h"
#include "battle/role/BattleRuntime.h"
#include "battle/world/BattleModeSystem.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tweens.h"
#include "meta/progression/LobbySystems.h"
#include "meta/progression/RoleCollectionSystem.h"
#include "ui/explore/DialogTexts.h"
#include "ui/home/HomeServices.h"
#include "ui/roles/ResultStatisticsGroup.h"
#include "ui/roles/RoleChipView.h"

namespace quillfen {
namespace {

constexpr std::string_view kChannel = "ui";

// Gives null both for an index past the end and for a handle whose node is gone, so callers need
// one check for a short list and a lost node.
engine::Node* At(const std::vector<engine::NodeHandle>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Every active renderer of the node (itself included, whatever its own flag) and its active subtree.
void SetRendererOrder(engine::Node& node, bool isRoot, int order) {
    if (!isRoot && !node.ActiveSelf()) return;
    for (ISortingRenderer* renderer : node.GetComponents<ISortingRenderer>()) renderer->SetSortingOrder(order);
    for (const auto& child : node.Children()) SetRendererOrder(*child, false, order);
}

// The lambdas copy the reference, not a raw pointer, so every step of the tween resolves the group
// again. If the group goes away while the tween runs, reads give 0 and writes do nothing.
engine::Tween AlphaTo(const engine::ComponentRef<engine::CanvasGroup>& group, float to, float seconds) {
    return engine::Tweens::Float([group] { return group ? group->Alpha() : 0.0f; },
                                 [group](float a) {
                                     if (group) group->SetAlpha(a);
                                 },
                                 to, seconds);
}

}  // namespace

void RunResultScreen::BindReferences(engine::PrefabReferences& r) {
    UIBase::BindReferences(r);
    r.Bind("victoryGroup", victoryGroup);
    r.BindList("winWings", winWings);
    r.BindList("winEffects", winEffects);
    r.Bind("frameGroup", frameGroup);
    r.Bind("basicRewardGroup", basicRewardGroup);
    r.Bind("rewardLines", rewardLines);
    r.Bind("dropGroup", dropGroup);
    r.Bind("buttonGroup", buttonGroup);
    r.Bind("expTxt", expTxt);
    r.Bind("gemTxt", gemTxt);
    r.Bind("restartBtn", restartBtn);
    r.Bind("backToLobbyBtn", backToLobbyBtn);
    r.Bind("evaluateBtn", evaluateBtn);
    r.Bind("statisticsBtn", statisticsBtn);
    r.Bind("statisticsGroup", statisticsGroup);
    r.Bind("dropGrid", dropGrid);
    r.Bind("roleChipViewTmpl", roleChipViewTmpl);
    r.Bind("noDropTxt", noDropTxt);
    r.Bind("upgradableTmpl", upgradableTmpl);
}

void RunResultScreen::ShowEvaluateForPlatform() {
    if (engine::Button* b = evaluateBtn.Get()) {
        b->GetNode().SetActive(engine::Device::Platform() == engine::PlatformKind::IosPlayer);
    }
}

void RunResultScreen::ConnectButtons() {
    buttons_.Clear();
    buttons_.Click(restartBtn.Get(), [this] { OnClickRestartBtn(); });
    buttons_.Click(backToLobbyBtn.Get(), [this] { OnClickBackLobby(); });
    buttons_.Click(evaluateBtn.Get(), [this] { OnClickStoreBtn(); });
    buttons_.Click(statisticsBtn.Get(), [this] { OnClickStatisticsBtn(); });
}

void RunResultScreen::ShowRewards(std::int32_t exp, std::int32_t gems) {
    if (engine::Text* t = expTxt.Get()) t->SetText("+" + std::to_string(exp));
    if (engine::Text* t = gemTxt.Get()) t->SetText("+" + std::to_string(gems));
}

void RunResultScreen::SetupStatistics() {
    ResultStatisticsGroup* panel = statisticsGroup.Get();
    if (!panel) return;
    // The screen can also be set up without a battle mode system; the panel then gets its Setup
    // without a mode.
    if (BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>(BattleModeSystem::ClassName)) {
        panel->Setup(*mode);
    } else {
        panel->Setup();
    }
}

void RunResultScreen::OnClickRestartBtn() {
    // Leaving goes through the home services when they are available. Close follows in either
    // case, so the player is not held on this screen when they are not.
    if (HomeServices* home = HomeServices::InLobby("restartRun")) home->RestartRun();
    Close();
}

void RunResultScreen::OnClickBackLobby() {
    if (HomeServices* home = HomeServices::InLobby("returnToLobby")) home->ReturnToLobby();
    Close();
}

void RunResultScreen::OnClickStatisticsBtn() {
    ResultStatisticsGroup* panel = statisticsGroup.Get();
    if (!panel) return;
    // The panel's own state decides, so the button stays right even if the panel was shown or
    // hidden by other means.
    if (panel->IsShown()) {
        panel->Hide();
    } else {
        panel->Show();
    }
}

// Chips are appended to the grid and to dropChips_, and nothing is cleared first, so this is meant
// for one call per filled screen. With no drops it shows the text, hides the grid and needs no
// chip template.
void RunResultScreen::ShowDropRoles(const RoleCards& drops) {
    engine::Node* grid = dropGrid.Get();
    if (drops.empty()) {
        dialogscreens::SetShown(noDropTxt.Get(), true);
        SetShown(grid, false);
        return;
    }
    dialogscreens::SetShown(noDropTxt.Get(), false);
    SetShown(grid, true);
    RoleChipView* tmpl = roleChipViewTmpl.Get();
    if (!grid || !tmpl) {
        engine::Log::Error(kChannel, std::string(TypeName()) + ": no chip template or grid for the dropped cards");
        return;
    }
    // The collection is needed for the marks alone: without it the chips still appear, just
    // unmarked.
    const RoleCollectionSystem* roles = LobbySystems::Get<RoleCollectionSystem>();
    engine::Node* markTmpl = upgradableTmpl.Get();
    for (const auto& [roleId, count] : drops) {
        engine::Node* chipNode = grid->AddChild(dialogscreens::CloneTemplate(tmpl->GetNode()), false);
        // Activating the copy lets the template itself stay inactive in the prefab.
        chipNode->SetActive(true);
        auto* chip = chipNode->GetComponent<RoleChipView>();
        if (!chip) continue;
        dropChips_.push_back(chip);
        chip->Setup(roleId, count);
        if (!roles || !markTmpl || !roles->CanUpgradeRole(roleId)) continue;
        // The mark becomes a child of the chip, so its position is relative to the chip and it
        // moves along when the grid places it.
        engine::Node* mark = chipNode->AddChild(dialogscreens::CloneTemplate(*markTmpl), false);
        mark->SetActive(true);
        mark->SetLocalPosition({0.0f, kUpgradableMarkY, 0.0f});
    }
}

void RunResultScreen::PlayWinEffects() {
    // Entry 2 is the slot RaiseEffectSortingOrder fills with the spawned victory effect, so it can
    // play only after that routine has found it. Entries without a node or a particle system are
    // skipped.
    for (const std::size_t entry : {std::size_t{2}, std::size_t{0}, std::size_t{1}}) {
        engine::Node* effect = At(winEffects, entry);
        IParticleSystem* particles = effect ? effect->GetComponentInChildren<IParticleSystem>() : nullptr;
        if (particles) particles->Play(true);
    }
}

void RunResultScreen::StartRaiseEffectSortingOrder() {
    engine::StartRoutine(*this, RaiseEffectSortingOrder());
}

engine::Routine RunResultScreen::RaiseEffectSortingOrder() {
    // The effect point spawns the victory effect when it starts, in the first frame.
    co_await engine::NextFrame{};
    engine::Node* title = victoryGroup.Get();
    // The path with the clone suffix is tried first, then the plain name, so either way of naming
    // a spawned copy is found.
    engine::Node* effect = title ? title->Find(kVictoryEffectPath) : nullptr;
    if (!effect && title) effect = title->Find(kVictoryEffectOwnPath);
    if (!effect && title && title->ActiveInHierarchy()) {
        // The screen works on without its decoration (a hidden title spawns none).
        engine::Log::Warning(kChannel, std::string(TypeName()) + ": no victory effect under the title");
    } else if (effect) {
        // A list of two grows by one empty handle to make index 2 valid; in a longer list the
        // entry at index 2 is replaced.
        if (winEffects.size() < 3) winEffects.resize(3);
        winEffects[2] = effect->Handle();
    }
    const int order = SortingOrder();
    // Everything is set relative to the screen's own order: at 10, the win effects go to 13 and
    // the glow to 11.
    for (const engine::NodeHandle& entry : winEffects) {
        if (engine::Node* node = entry.Get()) SetRendererOrder(*node, true, order + 3);
    }
    // Must follow the loop above. The glow lies inside the victory effect, so the loop has given
    // it order + 3 if it is active, and this lowers it behind the rest of the effect while keeping
    // it above the screen.
    if (engine::Node* glow = effect ? effect->Find(kGlowPath) : nullptr) {
        for (ISortingRenderer* renderer : glow->GetComponents<ISortingRenderer>()) renderer->SetSortingOrder(order + 1);
    }
}

void RunResultScreen::PlaceFrameFade(engine::Sequence& timeline) {
    // The alpha drops now, not at 0.2 s, so the frame does not flash up before its fade begins.
    // The fade ends at 0.7 s, just as the wings and win effects start.
    if (engine::CanvasGroup* g = frameGroup.Get()) g->SetAlpha(0.0f);
    timeline.Insert(0.2f, AlphaTo(frameGroup, 1.0f, 0.5f));
}

void RunResultScreen::PlaceWings(engine::Sequence& timeline, const std::vector<engine::NodeHandle>& wings) {
    // The first wing starts turned by 90 degrees and the second by -90, so they open in opposite
    // directions and both reach zero rotation at 1.2 s. Further list entries are not touched.
    const float turns[2] = {90.0f, -90.0f};
    for (std::size_t i = 0; i < 2; ++i) {
        engine::Node* wing = At(wings, i);
        if (!wing) continue;
        wing->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, turns[i]));
        timeline.Insert(0.7f, engine::Tweens::LocalRotate(*wing, engine::Quaternion::Identity(), 0.5f));
    }
}

void RunResultScreen::PlaceWinEffects(engine::Sequence& timeline) {
    // The callback captures this, so the timeline must not keep running after the screen is gone.
    timeline.InsertCallback(0.7f, [this] { PlayWinEffects(); });
    for (std::size_t i = 0; i < 2; ++i) {
        // Unlike the wings, these get no start rotation here: each turns from the rotation it
        // already has, in step with the wings. Entry 2 is left out of the turning.
        if (engine::Node* effect = At(winEffects, i)) {
            timeline.Insert(0.7f, engine::Tweens::LocalRotate(*effect, engine::Quaternion::Identity(), 0.5f));
        }
    }
}

// Blocks follow each other by 0.1 s, and each fades and moves for 0.5 s. With start at 1.0, the
// basic rewards begin at 1.0, the second block at 1.1, drops and buttons at 1.2, and all is done
// at 1.7.
void RunResultScreen::PlaceBlocks(engine::Sequence& timeline, float start) {
    struct Block {
        // Points to the reference member instead of the component, because AlphaTo needs a
        // reference it can copy and resolve later.
        const engine::ComponentRef<engine::CanvasGroup>* group;
        float at;
        float fromY;
        float toY;
    };
    const Block blocks[] = {{&basicRewardGroup, start, -60.0f, -17.0f},
                            {&rewardLines, start + 0.1f, -90.0f, -125.0f},
                            {&dropGroup, start + 0.2f, -220.0f, -255.0f}};
    for (const Block& block : blocks) {
        engine::CanvasGroup* group = block.group->Get();
        if (!group) continue;
        group->SetAlpha(0.0f);
        // Start and target both have x and z at 0, so a block's sideways place in the template is
        // overwritten; only the y values here decide where it ends.
        group->GetNode().SetLocalPosition({0.0f, block.fromY, 0.0f});
        timeline.Insert(block.at, AlphaTo(*block.group, 1.0f, 0.5f));
        timeline.Insert(block.at, engine::Tweens::LocalMove(group->GetNode(), {0.0f, block.toY, 0.0f}, 0.5f));
    }
    // The buttons only fade and keep their template position.
    if (engine::CanvasGroup* g = buttonGroup.Get()) g->SetAlpha(0.0f);
    timeline.Insert(start + 0.2f, AlphaTo(buttonGroup, 1.0f, 0.5f));
}

void RunResultScreen::HideStatisticsAtOnce() {
    // Scaling to zero makes the panel invisible while leaving its node's active flag alone.
    if (ResultStatisticsGroup* panel = statisticsGroup.Get()) panel->GetNode().SetLocalScale({0.0f, 0.0f, 0.0f});
}

}  // namespace quillfen
