// RoleDeckItem: one entry of the deck editor's deck list, in one of two
// forms. As a list entry it shows a deck's name, opens the deck when tapped
// (ClickEvent) and lets the player rename it; as the header above the cards
// of the edited deck it shows the name and a tap asks to leave editing
// (ClickTopEvent). A freshly bought deck's entry opens its name field at
// once; ending the input renames the deck, which already exists. Deck names
// are the player's own text: shown plain, never read as markup.
//
// Template references: "clickBtn", "nameText", "renameDeckBtn",
// "renameField", "renamePlaceholder".
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefab/PrefabBindable.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class RoleDeckItem : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "RoleDeckItem";
    using Callback = std::function<void(engine::Node&, RoleDeckItem&)>;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    std::shared_ptr<engine::Component> Clone() const override;
    void OnCloned(const engine::CloneMap& map) override;

    // A list entry of the stored deck.
    void Setup(std::int32_t deckId, const std::string& name);
    // The header of the edited deck: no rename, a tap goes to ClickTopEvent.
    void SetupCardTop(const std::string& name);
    // The entry of a deck just bought (stored already under its default name):
    // a list entry whose name field is open and focused.
    void SetupNewDeck(std::int32_t deckId, const std::string& name);

    void OnClickDeckBtn();
    void OnClickTopBtn();
    void OnClickRenameBtn();
    void OnRenameEndEdit(const std::string& text);
    // The bought deck's first name input ends: a blank input keeps the default
    // name it was bought under, other text renames it; from then on the entry
    // is a list entry like the others.
    void OnNewDeckEndEdit(const std::string& text);

    std::int32_t ID() const { return deckId_; }
    const std::string& Name() const { return deckName_; }
    // Test seam: the deck tests check the item is being renamed.
    bool Renaming() const;

    Callback ClickEvent;
    Callback ClickTopEvent;

    engine::ComponentRef<engine::Button> clickBtn;
    engine::ComponentRef<engine::Text> nameText;
    engine::ComponentRef<engine::Button> renameDeckBtn;
    engine::ComponentRef<engine::InputField> renameField;
    engine::ComponentRef<engine::Text> renamePlaceholder;

private:
    void ShowName(const std::string& name);
    void OpenField();
    void PrepareField();

    std::string deckName_;
    std::int32_t deckId_ = -1;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
    // The deck button's one action: a deck's or the card top's, whichever was set up last.
    ButtonBindings clickButton_;
};

}  // namespace quillfen
