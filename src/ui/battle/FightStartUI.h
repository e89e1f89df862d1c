// FightStartUI: the banner that marks a round's turns: "a new round" when the
// round's setup begins and "the fight starts" when the countdown begins. It
// has no controls; it slides in, holds, slides out and closes itself, and
// nothing waits for it. Opened through the UI manager by the round bridge
// (Show), which sets it up within the same call, so its first frame already
// shows the right text. Opened again while it is showing, it keeps its running
// sequence and only takes the new text.
//
// Template references: "infoTxt", "canvasGroup" (the banner's body: its alpha
// fades the banner and its transform slides).
#pragma once

#include <string_view>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class FightStartUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "FightStartUI";
    static constexpr std::string_view NewRoundKey = "UI_NewTurn";
    static constexpr std::string_view FightStartKey = "UI_BattleStart";

    // The banner timeline, in seconds from the opening.
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float HoldSeconds = 1.0f;
    static constexpr float SlideSeconds = 0.1f;
    static constexpr float TailSeconds = 0.1f;
    static constexpr float SlideOutAt = 1.2f;
    static constexpr float CloseAt = 1.5f;
    // Where the body rests, and how far it starts left and ends right of it. It rests in the band between the
    // HUD's top bar and the board's far edge, so the rows the player is watching stay in sight.
    static constexpr float RestY = 365.0f;
    static constexpr float SlideOffset = 100.0f;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;

    void Setup(bool newRound);
    // Opens the banner (or takes the open one) and sets it up.
    static void Show(bool newRound);

    // The sequence every round banner plays on its body: alpha 0 at (-100, 320),
    // in to the rest position while fading in, held, out to the right while
    // fading out, then the screen closes itself. Without a body the screen still
    // closes at the same time.
    static void PlayBanner(UIBase& screen, engine::CanvasGroup* body);

    engine::ComponentRef<engine::Text> infoTxt;
    engine::ComponentRef<engine::CanvasGroup> canvasGroup;
};

}  // namespace quillfen
