/*
 * Turns requests from the battle, the run and the explore mode into calls on the screens. Requests
 * that open a screen and fill it go through Open, which skips nothing itself but gives null when
 * no screen of the wanted class came back, so the set-up that follows is tested first. Other
 * requests are passed straight to a screen's static functions. The object keeps no state: a screen
 * is looked up anew for each request.
 */
#include "ui/battle/BattleScreenJoins.h"

#include <string_view>
#include <utility>
#include <vector>

#include "battle/role/RoleEntity.h"
#include "config/RoleCfg.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "engine/core/MissingHook.h"
#include "engine/tween/Tweens.h"
#include "ui/roles/RoleCardItem.h"
#include "ui/battle/BattleEffectUI.h"
#include "ui/battle/BattleInfoUI.h"
#include "ui/battle/BattleResultUI.h"
#include "ui/battle/DamageStatisticUI.h"
#include "ui/battle/EnemyFateUI.h"
#include "ui/battle/FightRewardsUI.h"
#include "ui/battle/FightStartUI.h"
#include "ui/battle/KeepGridsUI.h"
#include "ui/battle/PlayerFateUI.h"
#include "ui/battle/PlayerStatusUI.h"
#include "ui/battle/RoleDetailUI.h"
#include "ui/battle/RoundResultUI.h"
#include "ui/battle/ShopUI.h"
#include "ui/battle/SkillDetailUI.h"
#include "ui/equipment/EquipmentBagUI.h"
#include "ui/equipment/EquipmentDetailUI.h"
#include "ui/explore/DialogResultUI.h"
#include "ui/explore/DialogUI.h"
#include "ui/explore/EndlessResultUI.h"
#include "ui/explore/ExploreMapUI.h"
#include "ui/explore/ExploreResultUI.h"
#include "ui/explore/ResultBaseGroup.h"
#include "ui/explore/TraderUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/NewerRewardUI.h"

namespace quillfen {

// Typed callers come here through Open, whose dynamic_cast turns both a null result and a screen
// of another class into null. That is why each of them tests the pointer before calling Setup.
UIBase* BattleScreenJoins::OpenClass(std::string_view screenName) {
    return UIManager::Current().Open(screenName);
}

void BattleScreenJoins::CloseClass(std::string_view screenName) {
    UIManager::Current().Close(screenName);
}

void BattleScreenJoins::OpenBattleLayers() {
    // The names are opened from left to right, so the info layer is asked for before the effect
    // overlay. Reordering the list changes the order of opening.
    OpenAll<BattleInfoUI, BattleEffectUI>();
}

void BattleScreenJoins::OpenBattleHud() {
    OpenAll<DamageStatisticUI, PlayerFateUI, EnemyFateUI, PlayerStatusUI, KeepGridsUI>();
}

void BattleScreenJoins::CloseBattleScreens() {
    // RoundResultUI, BattleResultUI and the explore screens are not in this list and stay as they
    // are. A new screen that must go with the battle has to be added here by hand, since nothing
    // collects the opened screens.
    CloseAll<BattleInfoUI, BattleEffectUI, KeepGridsUI, DamageStatisticUI, PlayerFateUI, EnemyFateUI, PlayerStatusUI,
             ShopUI, RoleDetailUI, FightRewardsUI>();
    // The developer's panel, in the builds that have it (a release build has no such screen to close).
    CloseClass("BattleDebugUI");
}

void BattleScreenJoins::OpenShop() {
    OpenAll<ShopUI>();
}

void BattleScreenJoins::CloseShop() {
    CloseAll<ShopUI>();
}

void BattleScreenJoins::CloseRoleDetail() {
    CloseAll<RoleDetailUI>();
}

void BattleScreenJoins::CloseRoundScreens() {
    // Clears the shop and the detail and equipment panels but leaves the HUD, the bench bar and
    // the two battle layers standing.
    CloseAll<RoleDetailUI, EquipmentBagUI, EquipmentDetailUI, ShopUI, SkillDetailUI>();
}

void BattleScreenJoins::ShowTip(std::string_view text) {
    UIManager::ShowTip(text);
}

void BattleScreenJoins::ShowRoleDetail(const std::shared_ptr<RoleEntity>& target) {
    RoleDetailUI::Show(target);
}

void BattleScreenJoins::ShowFightStart(bool newRound) {
    FightStartUI::Show(newRound);
}

void BattleScreenJoins::ShowSkillTip(const SkillCfg& row, engine::Vector3 position, bool fit) {
    SkillDetailUI::ShowSkill(row, position, fit);
}

void BattleScreenJoins::ShowFateTip(const FateCfg& row, engine::Vector3 position, bool fit) {
    SkillDetailUI::ShowFate(row, position, fit);
}

engine::NodeHandle BattleScreenJoins::CreateRoleCard(RoleEntity& role, engine::Vector3 position) {
    // The cards of bench roles live under the bench bar while it is open; with it closed there is none.
    KeepGridsUI* bench = UIManager::Get<KeepGridsUI>();
    return bench ? bench->CreateRoleCard(role, position) : engine::NodeHandle{};
}

void BattleScreenJoins::PositionRoleCard(engine::NodeHandle card, engine::Vector3 position, bool uiPosition) {
    BattleEffectUI::PositionCard(card, position, uiPosition);
}

void BattleScreenJoins::MoveRoleCardToGrid(engine::NodeHandle card, GridCell* cell, CardFlightDone onDone) {
    // The callback is moved on to the effect layer, so it must not be used after this line.
    BattleEffectUI::MoveCard(card, cell, std::move(onDone));
}

void BattleScreenJoins::ShowMerged(RoleEntity& merged) {
    const RoleCfg& row = merged.GetCfg();
    UIManager::ShowTip(LocalizedText::Format("UI_Merged", {Localization::GetText(row.name), std::to_string(row.level)}));
    if (auto* shop = UIManager::Get<ShopUI>()) shop->RefreshOwnedCounts();
    // A merged role on the bench: its card's frame lights up and fades back to its rarity colour (one on the
    // board gets the level-up effect at its picture).
    engine::Node* card = merged.GetCardObject().Get();
    RoleCardItem* item = card ? card->GetComponent<RoleCardItem>() : nullptr;
    engine::Image* frame = item ? item->frameImg.Get() : nullptr;
    // The card, its RoleCardItem or the frame image may each be absent, and any of these ends the
    // work here. The tip and the shop's refresh come earlier, so they happen for a merged role
    // without a card too.
    if (!frame) return;
    // The resting colour has to be read before the flash colour overwrites it; the other way round
    // the fade would end on the flash colour.
    const engine::Color rest = frame->GetColor();
    frame->SetColor(MergeFlashColor);
    // The tween runs on after this function returns, so its two callbacks hold a ComponentRef
    // instead of the raw pointer. They ask it again at every step: with the image gone, the getter
    // gives a default colour and the setter does nothing.
    engine::ComponentRef<engine::Image> ref(frame);
    // The fade starts from the flash colour just set and reaches the resting colour in 0.8
    // seconds. It is linked to the card's node, not to this object.
    engine::Tweens::ColorTo([ref] { return ref.Get() ? ref.Get()->GetColor() : engine::Color{}; },
                            [ref](engine::Color c) { if (engine::Image* image = ref.Get()) image->SetColor(c); },
                            rest, MergeFlashSeconds)
        .SetLink(*card);
}

void BattleScreenJoins::ShowNewerRewards(const std::vector<const NewerRewardCfg*>& rows) {
    NewerRewardUI::Show(rows);
}

void BattleScreenJoins::ShowRoundResult(bool win) {
    if (RoundResultUI* banner = Open<RoundResultUI>()) banner->Setup(win);
}

void BattleScreenJoins::ShowFightRewards(const std::vector<BattleItemEntry>& items) {
    if (FightRewardsUI* screen = Open<FightRewardsUI>()) screen->Setup(items);
}

void BattleScreenJoins::ShowBattleResult(bool win) {
    if (BattleResultUI* result = Open<BattleResultUI>()) result->Setup(win);
}

// Each request opens its screen (the open one stays) and sets it up; a screen the manager cannot make is
// logged by the manager.
void BattleScreenJoins::ShowEndlessResult(const EndlessData* data) {
    // The screen opens even when there is no data; only its set-up is skipped.
    EndlessResultUI* screen = Open<EndlessResultUI>();
    if (screen && data) screen->Setup(*data);
}

void BattleScreenJoins::OpenExploreMap() {
    // The map screen is opened before it is told to show. ShowExploreMap makes the second call
    // alone, without going through OpenClass.
    OpenClass(ExploreMapUI::ClassName);
    ExploreMapUI::ShowOpenMap();
}

void BattleScreenJoins::ShowExploreMap() {
    ExploreMapUI::ShowOpenMap();
}

void BattleScreenJoins::HideExploreMap() {
    ExploreMapUI::HideOpenMap();
}

void BattleScreenJoins::ShowExploreResult(bool win) {
    if (ExploreResultUI* screen = Open<ExploreResultUI>()) screen->Setup(win);
}

void BattleScreenJoins::CloseExploreScreens() {
    // DialogResultUI and ExploreResultUI are not closed here, so a result can stay up while the
    // map, the dialog and the trader go.
    CloseAll<ExploreMapUI, DialogUI, TraderUI>();
}

void BattleScreenJoins::ShowDialog(const DialogInfoCfg& dialog, const std::vector<std::string>& options) {
    if (DialogUI* screen = Open<DialogUI>()) screen->Setup(dialog, options);
}

void BattleScreenJoins::ShowDialogResult(const DialogInfoCfg* dialog, const DialogResultInfo* result) {
    DialogResultUI* screen = Open<DialogResultUI>();
    // A null dialog is handed on as it is, because Setup takes it as a pointer. A null result
    // skips the set-up, since it is passed by reference and must exist.
    if (screen && result) screen->Setup(dialog, *result);
}

void BattleScreenJoins::ShowTrader(const TraderInfoCfg& trader, const std::vector<std::string>& goods,
                                   float priceFactor) {
    if (TraderUI* screen = Open<TraderUI>()) screen->Setup(trader, goods, priceFactor);
}

}  // namespace quillfen
