/*
 * Shows a banner that fades and slides in, holds, leaves on the other side and then closes its own
 * screen. OnOpen starts the animation, and Show fills in the text right after opening, through
 * Setup. PlayBanner works on the screen and group passed to it, not on this class's fields.
 */
#include "ui/battle/FightStartUI.h"

#include "core/Localization.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "ui/framework/UIManager.h"

namespace quillfen {

void FightStartUI::BindReferences(engine::PrefabReferences& r) {
    r.Bind("infoTxt", infoTxt);
    r.Bind("canvasGroup", canvasGroup);
}

void FightStartUI::OnOpen() {
    UIBase::OnOpen();
    PlayBanner(*this, canvasGroup.Get());
}

void FightStartUI::Setup(bool newRound) {
    if (engine::Text* text = infoTxt.Get())
        text->SetText(Localization::GetText(newRound ? NewRoundKey : FightStartKey));
}

void FightStartUI::Show(bool newRound) {
    if (FightStartUI* banner = UIManager::Open<FightStartUI>()) banner->Setup(newRound);
}

void FightStartUI::PlayBanner(UIBase& screen, engine::CanvasGroup* body) {
    engine::ComponentRef<UIBase> self(&screen);
    auto close = [self] {
        if (UIBase* s = self.Get()) s->Close();
    };
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (!body) {
        engine::Log::Warning("ui", std::string(screen.TypeName()) + " has no banner body");
        // The close is still scheduled, otherwise a screen without a body would stay open.
        sequence.AppendInterval(CloseAt).AppendCallback(close);
        sequence.SetLink(screen);
        return;
    }
    engine::Node& node = body->GetNode();
    // The start pose is set before the sequence runs, so the body is not seen at its template
    // position.
    body->SetAlpha(0.0f);
    node.SetLocalPosition({-SlideOffset, RestY, 0.0f});
    engine::ComponentRef<engine::CanvasGroup> group(body);
    // Makes a new tween per call, as fading in and fading out each need their own.
    auto fade = [group](float to) {
        return engine::Tweens::Float([group] { return group ? group->Alpha() : 0.0f; },
                                     [group](float a) {
                                         if (group) group->SetAlpha(a);
                                     },
                                     to, FadeSeconds);
    };
    // Appended steps follow one another, while the inserted slides start at fixed times beside
    // them: x runs from -SlideOffset through 0 to SlideOffset, and the close waits for the tail.
    sequence.Append(fade(1.0f))
        .AppendInterval(HoldSeconds)
        .Append(fade(0.0f))
        .AppendInterval(TailSeconds)
        .AppendCallback(close)
        .Insert(0.0f, engine::Tweens::LocalMoveX(node, 0.0f, SlideSeconds))
        .Insert(SlideOutAt, engine::Tweens::LocalMoveX(node, SlideOffset, SlideSeconds));
    sequence.SetTarget(node).SetLink(screen);
}

}  // namespace quillfen
