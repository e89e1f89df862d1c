/*
 * Holds a single line of text that is edited at its end, and mirrors it into a label and a
 * placeholder. Every text change goes through Assign, which applies the limit, updates the label
 * and tells the listeners. The focus flag and the event system's selection are kept in step:
 * activating selects the node, and losing the selection ends the edit.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"

namespace quillfen::engine {
namespace {

// Byte offsets of the code points of valid UTF-8 (input has been checked by the input queue).
std::vector<std::size_t> CodePointStarts(const std::string& s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Continuation bytes have 10 as their top two bits; any other byte starts a code point. A
        // letter stored as C3 A9 therefore counts once.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    return starts;
}

std::string CutToLimit(std::string s, int limit) {
    // A limit of 0 means no limit. Otherwise the cut falls where the first surplus code point
    // starts, so no character is split.
    if (limit <= 0) return s;
    const auto starts = CodePointStarts(s);
    if (starts.size() > static_cast<std::size_t>(limit)) s.resize(starts[static_cast<std::size_t>(limit)]);
    return s;
}

}  // namespace

std::shared_ptr<Component> InputField::Clone() const {
    auto c = std::make_shared<InputField>();
    CopySelectableTo(*c);
    c->text_ = text_;
    c->characterLimit_ = characterLimit_;
    c->contentType_ = contentType_;
    c->textComponent_ = textComponent_;
    c->placeholder_ = placeholder_;
    return c;
}

// Points the copy at the label and placeholder cloned with it. References to nodes outside the
// copied tree have no entry in the map and stay as they are.
void InputField::OnCloned(const CloneMap& map) {
    if (Text* t = textComponent_.Get()) {
        if (auto it = map.find(t->NodePtr()); it != map.end()) textComponent_ = it->second->GetComponent<Text>();
    }
    if (Graphic* g = placeholder_.Get()) {
        if (auto it = map.find(g->NodePtr()); it != map.end()) placeholder_ = it->second->GetComponent<Graphic>();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Hiding a field drops the focus without ending the edit: code that hides it has its own plan.
    if (!focused_) return;
    // Cleared before the selection is dropped, so a resulting OnDeselect finds no edit to end and
    // onEndEdit stays silent.
    focused_ = false;
    if (EventSystem* es = EventSystem::Current(); es && es->SelectedObject() == NodePtr())
        es->SetSelectedObject(nullptr);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Assigning the text again cuts it to the new limit, and listeners hear of it only if
    // something was cut.
    Assign(text_, true);
}

void InputField::SetText(std::string text) {
    Assign(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
    Assign(std::move(text), false);
}

void InputField::Assign(std::string text, bool notify) {
    text = CutToLimit(std::move(text), characterLimit_);
    // Compared after the cut, so typing into a full field changes nothing and notifies nobody. The
    // label is brought up to date before the listeners run.
    const bool changed = text != text_;
    text_ = std::move(text);
    UpdateLabel();
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Set ahead of the selection, so the field already counts as focused in whatever the selection
    // change calls.
    focused_ = true;
    if (EventSystem* es = EventSystem::Current(); es && es->SelectedObject() != NodePtr()) {
        es->SetSelectedObject(NodePtr());
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    if (EventSystem* es = EventSystem::Current(); es && es->SelectedObject() == NodePtr()) {
        es->SetSelectedObject(nullptr);  // calls OnDeselect, which finds the edit over already
    }
    // Comes last, so a listener that activates the field again isn't undone by the clearing above.
    onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || !IsInteractable()) return;
    std::string added;
    // Going byte by byte is fine for UTF-8, as the line breaks, digits and minus are ASCII and
    // never occur inside a longer character.
    for (char c : utf8) {
        if (c == '\n' || c == '\r') continue;  // one line only
        if (contentType_ == ContentType::IntegerNumber) {
            // A minus is taken only as the very first character: "-5" typed into an empty field
            // stays whole, while "5-" becomes "5".
            const bool minus = c == '-' && text_.empty() && added.empty();
            if (!(c >= '0' && c <= '9') && !minus) continue;
        }
        added.push_back(c);
    }
    if (added.empty()) return;
    Assign(text_ + added, true);
}

void InputField::OnEditKey(EditKey key) {
    if (!focused_) return;
    switch (key) {
        case EditKey::Backspace: {
            if (text_.empty()) return;
            const auto starts = CodePointStarts(text_);
            // Removes a whole code point: a one-byte letter followed by a two-byte one has starts
            // 0 and 1, so only the first byte is kept. The empty check above is needed because
            // back() requires an element.
            std::string shorter = text_.substr(0, starts.back());
            Assign(std::move(shorter), true);
            break;
        }
        // Both keys end the edit in the same way; Cancel doesn't bring back the earlier text.
        case EditKey::Submit:
        case EditKey::Cancel:
            DeactivateInputField();
            break;
    }
}

}  // namespace quillfen::engine
