// DeckSelectDeckItem: one entry of the deck selection list: the deck's name
// (player text, shown as stored and never read as markup) over a tap area.
// The screen copies it from its template, sets it up with the deck's id and
// name and hands it its ClickEvent; a tap raises that with the entry.
//
// Template references: "clickDeckBtn", "deckNameText".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class DeckSelectDeckItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "DeckSelectDeckItem";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // Shows the name as written and binds the tap area (once, however often it is set up).
    void Setup(std::int32_t deckId, std::string deckName);
    void OnClickDeck();

    std::int32_t DeckId() const { return deckId_; }

    // The entry's own node and the entry; set by the screen.
    std::function<void(engine::Node&, DeckSelectDeckItem&)> ClickEvent;

    engine::ComponentRef<engine::Button> clickDeckBtn;
    engine::ComponentRef<engine::Text> deckNameText;

private:
    std::int32_t deckId_ = -1;
    std::string deckName_;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
};

}  // namespace quillfen
