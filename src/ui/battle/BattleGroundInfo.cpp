#include "ui/battle/BattleGroundInfo.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/SellGridHandler.h"
#include "battle/role/RoleEntity.h"
#include "battle/world/BattleModeSystem.h"
#include "battle/world/BattleMono.h"
#include "battle/world/BattleWorld.h"
#include "battle/world/RoundEventKeys.h"
#include "config/GlobalCfg.h"
#include "config/RoleCfg.h"
#include "core/EventIds.h"
#include "core/Localization.h"
#include "core/LocalizedText.h"
#include "core/Saturating.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "run/shop/BattleShopSystem.h"
#include "ui/framework/UIManager.h"

namespace quillfen {
void BattleGroundInfo::BindReferences(engine::PrefabReferences& r) {
    r.Bind("roleCountGroup", roleCountGroup);
    r.Bind("sellGroup", sellGroup);
    r.Bind("curTxt", curTxt);
    r.Bind("maxTxt", maxTxt);
    r.Bind("priceTxt", priceTxt);
    r.Bind("sellTxt", sellTxt);
}

int BattleGroundInfo::SaleCapKept(int coins, int price) {
    if (price <= 0) return 0;
    // What the sale would carry the coins past the cap by: the sale's own add stops at the cap.
    return std::clamp(Saturating::Add(coins, price) - GlobalCfg::MaxCoin, 0, price);
}

std::string BattleGroundInfo::SaleCapKeptText(int coins, int price) {
    const int kept = SaleCapKept(coins, price);
    if (kept <= 0) return {};
    return LocalizedText::Format(SellCapKeptKey, {std::to_string(GlobalCfg::MaxCoin), std::to_string(kept)});
}

void BattleGroundInfo::Start() {
    SetSellAreaShown(false);
    if (engine::Text* text = sellTxt.Get()) text->SetText(Localization::GetText(SellAreaKey));
    if (BoardSystem* board = BattleRuntime::GetOptionalSystem<BoardSystem>(); board && sellGroup) {
        board->RegisterCell(CellKind::sale, *sellGroup.Get(), 0);
    } else {
        engine::Log::Error("ui", "The battle ground info started without a board or its sell area");
    }
    RefreshRoleCount();
    // Added in this order and removed in the same order.
    listeners_.Add(RoundEventKeys::RoundWaitStarted, this, &BattleGroundInfo::ShowRoleCount);
    listeners_.Add(EventIds::FightCountdown, this, &BattleGroundInfo::HideRoleCount);
    listeners_.Add(BoardEventIds::BoardCountChanged, this, &BattleGroundInfo::RefreshRoleCount);
    listeners_.Add(BoardEventIds::RoleDragStarted, this, &BattleGroundInfo::ShowSellArea);
    listeners_.Add(BoardEventIds::RoleDropped, this, &BattleGroundInfo::HideSellArea);
}

// A copy dropped without being destroyed (a template instantiated and let go) still leaves the event centre.
BattleGroundInfo::~BattleGroundInfo() {
    BattleGroundInfo::OnDestroy();
}

void BattleGroundInfo::OnDestroy() {
    listeners_.Clear();
}

void BattleGroundInfo::RefreshRoleCount() {
    // What stands on the board's cells, as the fight's trim counts it (a role the new-player help put there
    // stands on its cell before it is spawned).
    const BattleWorld* world = BattleRuntime::GetOptionalSystem<BattleWorld>();
    const BattleWorld::BoardRoom board = world ? world->GetBoardRoom() : BattleWorld::BoardRoom{};
    if (engine::Text* text = curTxt.Get()) {
        text->SetText(std::to_string(board.standing));
        text->SetColor(board.standing <= board.room ? WithinCapColor : OverCapColor);
    }
    if (engine::Text* text = maxTxt.Get()) text->SetText(std::to_string(board.room));
    TellOverRoom(board.overRoom, board.room, board.benchTakesThem);
}

void BattleGroundInfo::TellOverRoom(const std::vector<std::shared_ptr<RoleEntity>>& overRoom, int room,
                                    bool benchTakesThem) {
    // Only the shop phase's count tells: the fight's trim, once begun, says itself what it sent back.
    if (const engine::Node* group = roleCountGroup.Get(); !group || !group->ActiveSelf()) return;
    std::vector<const RoleEntity*> now;
    for (const auto& role : overRoom) now.push_back(role.get());
    if (now == toldOverRoom_) return;
    toldOverRoom_ = now;
    if (overRoom.empty()) return;
    std::string names;
    for (const auto& role : overRoom) {
        if (!names.empty()) names += ", ";
        names += Localization::GetText(role->GetCfg().name);
    }
    UIManager::ShowTip(LocalizedText::Format(benchTakesThem ? OverRoomKey : OverRoomSoldKey,
                                             {names, std::to_string(room)}));
}

void BattleGroundInfo::ShowRoleCount() {
    // The count is read afresh at every shop phase: the room and the board may have changed since it was last
    // shown, with no board event (a level bought in the fight's rewards, a run resumed).
    RefreshRoleCount();
    if (engine::Node* group = roleCountGroup.Get()) group->SetActive(true);
}

void BattleGroundInfo::HideRoleCount() {
    if (engine::Node* group = roleCountGroup.Get()) group->SetActive(false);
}

void BattleGroundInfo::ShowSellArea(const std::shared_ptr<RoleEntity>& role) {
    SetSellAreaShown(true);
    int price = 0;
    const BattleShopSystem* shop = BattleRuntime::GetOptionalSystem<BattleShopSystem>();
    if (role && shop) price = shop->GetSellPrice(*role);
    if (engine::Text* text = priceTxt.Get()) text->SetText(std::to_string(price));
    // At the coin cap a sale pays less than its price, or nothing: the area says so before the drop.
    BattleModeSystem* mode = BattleRuntime::GetOptionalSystem<BattleModeSystem>();
    const std::string kept = mode ? SaleCapKeptText(mode->GetRunStats().GetCoin(), price) : std::string{};
    if (engine::Text* text = sellTxt.Get()) text->SetText(kept.empty() ? Localization::GetText(SellAreaKey) : kept);
}

void BattleGroundInfo::HideSellArea() {
    SetSellAreaShown(false);
}

void BattleGroundInfo::SetSellAreaShown(bool shown) const {
    if (const SellGridHandler* handler = sellGroup.Get()) handler->GetNode().SetActive(shown);
}

}  // namespace quillfen
