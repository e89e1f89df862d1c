// ShopCardGroup: a horizontal row of role cards on the card-pack unpacking
// screen. It keeps its cards in joining order, centres them on its origin
// cardSapce apart and slides every card to its place (0.15 s) when a card
// joins or leaves. It only refers to the cards: its owner makes, pools and
// shows them.
//
// Template property: "cardSapce" (float, local units between card centres).
#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace quillfen {

class ShopCardItem;

class ShopCardGroup : public engine::Component {
public:
    static constexpr std::string_view ClassName = "ShopCardGroup";
    static constexpr float kSlideSeconds = 0.15f;

    std::string_view TypeName() const override { return ClassName; }
    std::shared_ptr<engine::Component> Clone() const override;

    // Reparents the card under the row (keeping its place on screen), appends it and lays the row out.
    // The caller takes the card out of its former row first.
    void Insert(ShopCardItem& card);
    // Nothing when the card is not in the row; the card keeps its parent, place and visibility.
    void Remove(ShopCardItem& card);
    // Empties the row and hides its cards; no layout.
    void RemoveAll();
    int Count() const { return static_cast<int>(cards_.size()); }
    // The cards' indices from left to right (joining order).
    std::vector<int> GetMemberIndicesArray() const;
    // The local x of the card at position n of a row of count cards.
    float SlotX(int n, int count) const;

    float cardSapce = 200.0f;

private:
    void ArrangeCards();

    std::list<ShopCardItem*> cards_;
};

}  // namespace quillfen
