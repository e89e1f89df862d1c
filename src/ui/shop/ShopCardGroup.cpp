/*
 * Turns an ordered list of cards, which the row does not own, into centred local x places. Insert
 * and Remove keep the list and each card's back pointer in step and then slide the row; RemoveAll
 * does the same for all cards without a slide.
 */
#include "ui/shop/ShopCardGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "ui/shop/ShopCardItem.h"

namespace quillfen {

std::shared_ptr<engine::Component> ShopCardGroup::Clone() const {
    auto copy = std::make_shared<ShopCardGroup>();
    copy->cardSapce = cardSapce;
    return copy;
}

float ShopCardGroup::SlotX(int n, int count) const {
    // With cards 200 apart, a lone card stands at 0 and four stand at -300, -100, 100 and 300.
    return (static_cast<float>(n) - static_cast<float>(count - 1) * 0.5f) * cardSapce;
}

void ShopCardGroup::Insert(ShopCardItem& card) {
    if (engine::Node* node = card.NodePtr(); node && NodePtr()) node->SetParent(NodePtr(), true);
    cards_.push_back(&card);
    card.SetGroup(this);
    ArrangeCards();
}

void ShopCardGroup::Remove(ShopCardItem& card) {
    const auto it = std::find(cards_.begin(), cards_.end(), &card);
    // A card held by another row leaves here with its group pointer intact.
    if (it == cards_.end()) return;
    cards_.erase(it);
    card.SetGroup(nullptr);
    ArrangeCards();
}

void ShopCardGroup::RemoveAll() {
    for (ShopCardItem* card : cards_) {
        card->SetGroup(nullptr);
        if (engine::Node* node = card->NodePtr()) node->SetActive(false);
    }
    cards_.clear();
}

std::vector<int> ShopCardGroup::GetMemberIndicesArray() const {
    std::vector<int> indices;
    indices.reserve(cards_.size());
    for (const ShopCardItem* card : cards_) indices.push_back(card->Index());
    return indices;
}

void ShopCardGroup::ArrangeCards() {
    const int count = Count();
    int n = 0;
    for (ShopCardItem* card : cards_) {
        if (engine::Node* node = card->NodePtr()) {
            engine::Tweens::LocalMove(*node, {SlotX(n, count), 0.0f, 0.0f}, kSlideSeconds).SetLink(*node);
        }
        // A card without a node still takes up its slot.
        ++n;
    }
}

}  // namespace quillfen
