/*
 * Serves three uses of one prefab: an ordinary deck entry, the header of the deck being edited,
 * and a newly bought deck whose name field starts open. The Setup variant called decides which
 * buttons are bound and shown. Taps are handed to the owner through ClickEvent or ClickTopEvent,
 * while renaming is handled here with the deck system.
 */
#include "ui/roles/RoleDeckItem.h"

#include <algorithm>
#include <cctype>

#include "engine/prefab/PrefabReferences.h"
#include "meta/progression/DeckSystem.h"
#include "meta/progression/LobbySystems.h"
#include "ui/framework/UIManager.h"
#include "ui/roles/DeckViewHelpers.h"
#include "ui/roles/ViewHelpers.h"

namespace quillfen {
namespace {

// Empty text counts as blank too. The unsigned char matters: std::isspace is undefined for
// negative values, which bytes of non-ASCII names can be.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void RoleDeckItem::BindReferences(engine::PrefabReferences& r) {
    r.Bind("clickBtn", clickBtn);
    r.Bind("nameText", nameText);
    r.Bind("renameDeckBtn", renameDeckBtn);
    r.Bind("renameField", renameField);
    r.Bind("renamePlaceholder", renamePlaceholder);
}

// Copies only the references; id, name, bindings and events stay behind, so a clone needs a Setup
// call. OnCloned then points the references at the clone's own nodes.
std::shared_ptr<engine::Component> RoleDeckItem::Clone() const {
    auto copy = std::make_shared<RoleDeckItem>();
    copy->clickBtn = clickBtn;
    copy->nameText = nameText;
    copy->renameDeckBtn = renameDeckBtn;
    copy->renameField = renameField;
    copy->renamePlaceholder = renamePlaceholder;
    return copy;
}

void RoleDeckItem::OnCloned(const engine::CloneMap& map) {
    clickBtn = views::Remap(clickBtn, map);
    nameText = views::Remap(nameText, map);
    renameDeckBtn = views::Remap(renameDeckBtn, map);
    renameField = views::Remap(renameField, map);
    renamePlaceholder = views::Remap(renamePlaceholder, map);
}

void RoleDeckItem::ShowName(const std::string& name) {
    deckName_ = name;
    if (engine::Text* t = nameText.Get()) {
        // A deck name is what the player typed: never markup.
        t->SetRichText(false);
        t->SetText(name);
    }
}

void RoleDeckItem::PrepareField() {
    engine::InputField* field = renameField.Get();
    if (!field) return;
    field->SetCharacterLimit(static_cast<int>(DeckSystem::MaxNameLength));
    engine::Node* textNode = field->GetNode().FindChild("Text");
    if (engine::Text* shown = textNode ? textNode->GetComponent<engine::Text>() : nullptr) {
        shown->SetRichText(false);
        field->SetTextComponent(shown);
    }
    if (engine::Text* placeholder = renamePlaceholder.Get()) {
        placeholder->SetRichText(false);
        field->SetPlaceholder(placeholder);
    }
}

void RoleDeckItem::Setup(std::int32_t deckId, const std::string& name) {
    deckId_ = deckId;
    ShowName(name);
    // Cleared before binding because Setup can run again on the same entry, and a tap would
    // otherwise fire twice. The tap has its own binding set, so SetupNewDeck can replace the
    // rename bindings without losing it.
    clickButton_.Clear();
    clickButton_.Click(clickBtn.Get(), [this] { OnClickDeckBtn(); });
    buttons_.Clear();
    buttons_.Click(renameDeckBtn.Get(), [this] { OnClickRenameBtn(); });
    deckviews::Show(renameDeckBtn, true);
    PrepareField();
    buttons_.EndEdit(renameField.Get(), [this](const std::string& text) { OnRenameEndEdit(text); });
    deckviews::Show(renameField, false);
}

void RoleDeckItem::SetupCardTop(const std::string& name) {
    ShowName(name);
    clickButton_.Clear();
    clickButton_.Click(clickBtn.Get(), [this] { OnClickTopBtn(); });
    deckviews::Show(renameDeckBtn, false);
    deckviews::Show(renameField, false);
}

void RoleDeckItem::SetupNewDeck(std::int32_t deckId, const std::string& name) {
    Setup(deckId, name);
    // Setup has just bound the plain rename handler; it is replaced so that the first end of
    // editing goes to OnNewDeckEndEdit.
    buttons_.Clear();
    buttons_.Click(renameDeckBtn.Get(), [this] { OnClickRenameBtn(); });
    buttons_.EndEdit(renameField.Get(), [this](const std::string& text) { OnNewDeckEndEdit(text); });
    OpenField();
}

bool RoleDeckItem::Renaming() const {
    const engine::InputField* field = renameField.Get();
    return field && field->GetNode().ActiveSelf();
}

// Opens the field empty with the current name as placeholder, so leaving it blank visibly keeps
// that name.
void RoleDeckItem::OpenField() {
    engine::InputField* field = renameField.Get();
    if (!field) return;
    if (engine::Text* placeholder = renamePlaceholder.Get()) {
        placeholder->SetRichText(false);
        placeholder->SetText(deckName_);
    }
    field->SetTextWithoutNotify("");
    field->GetNode().SetActive(true);
    field->ActivateInputField();
}

void RoleDeckItem::OnClickDeckBtn() {
    UIManager::PlaySound("UI_CommonOpen");
    if (ClickEvent) ClickEvent(GetNode(), *this);
}

void RoleDeckItem::OnClickTopBtn() {
    UIManager::PlaySound("UI_CommonOpen");
    // Kept last: the handler can end editing, which destroys this header.
    if (ClickTopEvent) ClickTopEvent(GetNode(), *this);
}

void RoleDeckItem::OnClickRenameBtn() {
    UIManager::PlaySound("UI_CommonOpen");
    OpenField();
}

void RoleDeckItem::OnNewDeckEndEdit(const std::string& text) {
    // Renames first, so that Setup turns this into an ordinary entry with the new name in
    // deckName_.
    OnRenameEndEdit(text);
    Setup(deckId_, deckName_);
}

void RoleDeckItem::OnRenameEndEdit(const std::string& text) {
    // Hidden before any check, so the field closes whatever was typed. Blank text, a missing deck
    // system or an empty result keeps the old name.
    deckviews::Show(renameField, false);
    if (IsBlank(text)) return;
    DeckSystem* decks = LobbySystems::GetSystem<DeckSystem>();
    if (!decks) return;
    const std::string name = decks->RenameDeck(deckId_, text);
    // Shows the name the deck system returned, which need not equal the typed text.
    if (!name.empty()) ShowName(name);
}

}  // namespace quillfen
