// ScreenTroubleNotice: what the player reads when a screen could not be made
// (its template's bundle went missing or was damaged while the game runs): a
// title, a message and one button, over everything else on the UI root's
// canvas (above every screen layer and the tips), with a dimmed backdrop that
// takes every press meant for what lies beneath.
//
// It is built in code from the engine's UI types alone, never from a
// template: a notice that a template cannot be read must not need one. Its
// texts take the language font the UI manager loaded at start and keeps.
// Not a screen, so closing every screen (a scene change) leaves it; one at a
// time. Owned by its node; the button's binding goes with it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonBindings.h"

namespace quillfen {

class UIManager;

class ScreenTroubleNotice : public engine::Component {
public:
    static constexpr std::string_view ClassName = "ScreenTroubleNotice";
    // Above the four screen layers (1000 to 4999) and the tips (5000).
    static constexpr int kSortingOrder = 6000;

    struct Content {
        std::string title;
        std::string message;
        std::string button;
        // Runs on a press of the button; the notice goes when it answers true, and stays (for another press)
        // when the way it offers cannot be taken yet.
        std::function<bool()> onPress;
    };

    // Builds the notice on the manager's UI root canvas; null (with an error) when the manager has no
    // canvas. A notice already shown is left as it is and returned.
    static ScreenTroubleNotice* Show(UIManager& ui, Content content);
    // The notice shown on the manager's canvas, or null.
    static ScreenTroubleNotice* Find(const UIManager& ui);

    std::string_view TypeName() const override { return ClassName; }

    // Test seam: the layout tests read the message's fit and press the button through these.
    engine::Text* Message() const { return message_.Get(); }
    engine::Button* ActionButton() const { return button_.Get(); }

private:
    void Press();

    engine::ComponentRef<engine::Text> message_;
    engine::ComponentRef<engine::Button> button_;
    std::function<bool()> onPress_;
    ButtonBindings bindings_;
};

}  // namespace quillfen
