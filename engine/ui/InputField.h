// A one-line text entry. A click (or ActivateInputField) focuses it and makes
// it the event system's selection; typed text then goes into it, limited to
// the character limit and, for number fields, to digits and a leading minus.
// Submit, a press elsewhere or DeactivateInputField ends the edit and raises
// onEndEdit with the text; hiding the field drops the focus silently. The text component shows the text, the
// placeholder shows while the text is empty.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace quillfen::engine {

class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler, public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber };

    std::string_view TypeName() const override { return "InputField"; }
    std::shared_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;
    void OnDisable() override;

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // 0 means no limit.
    void SetCharacterLimit(int limit);
    // Test seam: the input field tests set the content type.
    void SetContentType(ContentType type) { contentType_ = type; }

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;

private:
    void Assign(std::string text, bool notify);
    void UpdateLabel();

    std::string text_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool focused_ = false;
    ComponentRef<Text> textComponent_;
    ComponentRef<Graphic> placeholder_;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
};

}  // namespace quillfen::engine
