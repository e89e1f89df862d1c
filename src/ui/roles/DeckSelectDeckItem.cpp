#include "ui/roles/DeckSelectDeckItem.h"

#include <utility>

#include "engine/prefab/PrefabReferences.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {

void DeckSelectDeckItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("clickDeckBtn", clickDeckBtn);
    r.Bind("deckNameText", deckNameText);
}

std::shared_ptr<engine::Component> DeckSelectDeckItem::Clone() const {
    auto copy = std::make_shared<DeckSelectDeckItem>();
    copy->clickDeckBtn = clickDeckBtn;
    copy->deckNameText = deckNameText;
    return copy;
}

void DeckSelectDeckItem::OnCloned(const engine::CloneMap& map) {
    clickDeckBtn = views::Remap(clickDeckBtn, map);
    deckNameText = views::Remap(deckNameText, map);
}

void DeckSelectDeckItem::Setup(std::int32_t deckId, std::string deckName) {
    deckId_ = deckId;
    deckName_ = std::move(deckName);
    if (engine::Text* text = deckNameText.Get()) {
        // The player typed it: a "<color>" in a name is shown, not obeyed.
        text->SetRichText(false);
        text->SetText(deckName_);
    }
    // Bound anew: a second set-up must not make one tap count twice.
    buttons_.Clear();
    buttons_.Click(clickDeckBtn.Get(), [this] { OnClickDeck(); });
}

void DeckSelectDeckItem::OnClickDeck() {
    // A copy: the handler may replace it.
    const auto handler = ClickEvent;
    if (handler) handler(GetNode(), *this);
}

}  // namespace quillfen
