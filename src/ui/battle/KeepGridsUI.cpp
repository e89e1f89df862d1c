/*
 * Sorts the bench cells' handler nodes between two parents, the visible row and the cache, by
 * whether their cell holds a role. Opening registers the nodes with the board by child index;
 * later moves reshuffle the siblings, so from then on a cell is reached through its node's handler
 * and not by position. The drag events set and clear `dragging`, which suspends the per-frame
 * sorting so that empty cells brought out for a drop stay out.
 */
#include "ui/battle/KeepGridsUI.h"

#include <string>

#include "battle/board/BoardEventIds.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/GridCell.h"
#include "battle/board/KeepGridHandler.h"
#include "battle/world/BattleMono.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "ui/battle/ShopUI.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/RoleCardItem.h"

namespace quillfen {

void KeepGridsUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("keepGridsParent", keepGridsParent);
    r.Bind("keepGridsCache", keepGridsCache);
    r.Bind("cardsNum", cardsNum);
    r.Bind("bench", bench);
    r.Bind("fightPlace", fightPlace);
}

void KeepGridsUI::OnOpen() {
    UIBase::OnOpen();
    dragging = false;
    // The template's place is the shop's; kept once, before the hand first moves.
    if (const engine::RectTransform* hand = bench.Get(); hand && !shopPlaceKept_) {
        shopPosition_ = hand->AnchoredPosition();
        shopScale_ = hand->GetNode().LocalScale();
        shopPlaceKept_ = true;
    }
    BoardSystem* board = BattleRuntime::GetOptionalSystem<BoardSystem>();
    engine::Node* row = keepGridsParent.Get();
    engine::Node* cache = keepGridsCache.Get();
    if (!board || !row || !cache) {
        engine::Log::Warning("ui", "The bench bar opened without a board or its row");
    } else {
        // From the last child to the first, so moving one keeps the places of those not yet visited.
        for (int i = static_cast<int>(row->ChildCount()) - 1; i >= 0; --i) {
            engine::Node* child = row->Child(static_cast<std::size_t>(i));
            KeepGridHandler* handler = child ? child->GetComponent<KeepGridHandler>() : nullptr;
            if (!handler) continue;
            // The child index becomes the cell index, so the row must still stand in cell order
            // here.
            board->RegisterCell(CellKind::keep, *handler, i);
            const auto& cells = board->KeepGridCells();
            GridCell* cell = static_cast<std::size_t>(i) < cells.size() ? cells[static_cast<std::size_t>(i)] : nullptr;
            if (cell && cell->GetRole()) {
                // A role benched before the bar opened (a stored run) gets its card now.
                cell->PlaceAgain();
            } else {
                child->SetParent(cache, true);
            }
        }
    }
    // Added even after the warning above: both handlers look up the row and cache again and return
    // early without them.
    listeners_.Add(BoardEventIds::DragGestureStarted, this, &KeepGridsUI::OnDragStarted);
    listeners_.Add(BoardEventIds::DragGestureEnded, this, &KeepGridsUI::OnDragEnded);
}

void KeepGridsUI::OnClose() {
    UIBase::OnClose();
    listeners_.Clear();
}

engine::NodeHandle KeepGridsUI::CreateRoleCard(RoleEntity& role, engine::Vector3 position) {
    RoleCardItem* card = RoleCardItem::Create(role, GetNode(), position);
    return card ? card->GetNode().Handle() : engine::NodeHandle{};
}

// A listed node whose handler is gone is searched again and its entry overwritten. An unlisted
// node is added only when a handler is found, so one without is searched on each call.
KeepGridHandler* KeepGridsUI::HandlerOf(const engine::Node& handlerNode) const {
    for (auto& [node, ref] : handlers_) {
        if (node != &handlerNode) continue;
        // The key is a bare address that can outlive its node, and a later node may be created at
        // the same one; the kept handler must therefore be alive and sit on this very node.
        if (KeepGridHandler* kept = ref.Get(); kept && kept->NodePtr() == &handlerNode) return kept;
        KeepGridHandler* found = handlerNode.GetComponent<KeepGridHandler>();
        ref = found;
        return found;
    }
    KeepGridHandler* found = handlerNode.GetComponent<KeepGridHandler>();
    if (found) handlers_.emplace_back(&handlerNode, found);
    return found;
}

// Also false for a node without a handler or a handler without a cell, so such a node is parked
// like an empty one.
bool KeepGridsUI::HoldsRole(const engine::Node& handlerNode) const {
    const KeepGridHandler* handler = HandlerOf(handlerNode);
    const GridCell* cell = handler ? handler->Grid() : nullptr;
    return cell && cell->GetRole();
}

void KeepGridsUI::ShowDropMarker(const engine::Node& handlerNode, bool shown) const {
    const KeepGridHandler* handler = HandlerOf(handlerNode);
    if (engine::Node* marker = handler ? handler->GetNode(1) : nullptr) marker->SetActive(shown);
}

void KeepGridsUI::OnDragStarted(bool fromBench, engine::Vector3 /*from*/) {
    dragging = true;
    // The flag is already set, so a drag that starts on the bench freezes the row as it stands.
    if (fromBench) return;
    engine::Node* row = keepGridsParent.Get();
    engine::Node* cache = keepGridsCache.Get();
    if (!row || !cache) return;
    // Brought back alternately to the end and the start of the row, so the
    // free cells spread to both sides of the waiting roles.
    int count = 0;
    for (int i = static_cast<int>(cache->ChildCount()) - 1; i >= 0; --i) {
        engine::Node* child = cache->Child(static_cast<std::size_t>(i));
        if (!child) continue;
        ++count;
        child->SetParent(row, true);
        child->SetAsLastSibling();
        child->SetLocalScale({1, 1, 1});
        ShowDropMarker(*child, true);
        // With A B C D in the cache and role R in the row, D goes to the end, C to the start, B to
        // the end and A to the start: A C R D B.
        if (count % 2 == 0) child->SetAsFirstSibling();
    }
}

void KeepGridsUI::OnDragEnded() {
    dragging = false;
    engine::Node* row = keepGridsParent.Get();
    engine::Node* cache = keepGridsCache.Get();
    if (!row || !cache) return;
    for (int i = static_cast<int>(row->ChildCount()) - 1; i >= 0; --i) {
        engine::Node* child = row->Child(static_cast<std::size_t>(i));
        // The drop markers are left on: a parked cell is out of sight, and ArrangeCells turns the
        // marker off once the cell holds a role.
        if (child && !HoldsRole(*child)) child->SetParent(cache, true);
    }
}

void KeepGridsUI::Update(float /*deltaSeconds*/) {
    PlaceBench(UIManager::IsOpen<ShopUI>());
    ArrangeCells();
}

void KeepGridsUI::PlaceBench(bool shopOpen) {
    engine::RectTransform* hand = bench.Get();
    const engine::RectTransform* fight = fightPlace.Get();
    if (!hand || !fight) return;
    // The shop's place comes from the copy made in OnOpen, because the hand itself may by now
    // stand at the fight place.
    const engine::Vector2 position = shopOpen ? shopPosition_ : fight->AnchoredPosition();
    const engine::Vector3 scale = shopOpen ? shopScale_ : fight->GetNode().LocalScale();
    if (hand->AnchoredPosition() != position) hand->SetAnchoredPosition(position);
    if (hand->GetNode().LocalScale() != scale) hand->GetNode().SetLocalScale(scale);
}

// Parks the emptied cells first, then fetches the newly filled ones to the row's end; cells that
// stay keep their order. With A B in the row and C D in the cache, A losing its role and D gaining
// one leaves B D in the row.
void KeepGridsUI::ArrangeCells() {
    if (dragging) return;
    engine::Node* row = keepGridsParent.Get();
    engine::Node* cache = keepGridsCache.Get();
    if (!row || !cache) return;
    for (int i = static_cast<int>(row->ChildCount()) - 1; i >= 0; --i) {
        engine::Node* child = row->Child(static_cast<std::size_t>(i));
        if (!child) continue;
        if (HoldsRole(*child)) {
            ShowDropMarker(*child, false);
        } else {
            child->SetParent(cache, true);
        }
    }
    for (int i = static_cast<int>(cache->ChildCount()) - 1; i >= 0; --i) {
        engine::Node* child = cache->Child(static_cast<std::size_t>(i));
        if (!child || !HoldsRole(*child)) continue;
        ShowDropMarker(*child, false);
        child->SetParent(row, true);
        child->SetAsLastSibling();
        child->SetLocalScale({1, 1, 1});
    }
    if (engine::Text* text = cardsNum.Get()) {
        const BoardSystem* board = BattleRuntime::GetOptionalSystem<BoardSystem>();
        const int held = board ? board->GetKeepRoleCount() : 0;
        text->SetText(std::to_string(held) + "/" + std::to_string(BoardSystem::KeepCellCount));
    }
}

}  // namespace quillfen
