// PopInfo: the short text that rises over a role in battle: damage, critical
// damage, a miss, healing. A widget of the battle info layer; its look and
// motion belong to its template and animator. It lives two seconds of scaled
// frame time from each Setup, stands 50 units above its role's point (with a
// small random offset on the first frame only) and removes itself when its
// time is up or its role's object is gone.
//
// The offsets and the animation variant come from the pop-ups' own random
// source, never from the battle's shared one: pop-ups are shown inside the
// logic step, and what the screen draws must not change how a fight goes.
//
// Several pop-ups over one role at once take places of their own, the newest in
// the lowest free one: the first over the role, the next two half a text
// height up at its left and right (a text's width and a little apart), the
// fourth a whole height up over the role. They spread sideways rather than in
// a column, so a hit role's numbers rise one text height at most and a far-row
// role's do not climb into the HUD. The pop-up itself keeps its place over the
// role, and its text (a child of it) moves to the place. A template whose text
// sits on the pop-up's own object cannot be spread and stays in place 0.
//
// Template references: "infoTxt", "animator" (may be unset).
#pragma once

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "ui/battle/widgets/BattleInfoBase.h"

namespace quillfen {

class PopInfo : public BattleInfoBase {
public:
    static constexpr std::string_view ClassName = "PopInfo";
    static constexpr float Lifetime = 2.0f;
    static constexpr float Lift = 50.0f;
    static constexpr float Spread = 10.0f;
    static constexpr int BlendVariants = 4;

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;

    // `data` is the text to show.
    void Setup(engine::RectTransform* canvasRect, engine::Node* target, const HudPayload& data) override;
    void OnUpdate() override;

    float TimeLeft() const { return lifetime; }
    // The place ("row") the text stands in over its role; Setup puts it back in row 0.
    int Row() const { return row_; }
    void SetRow(int row);
    // Test seam: the pop-up tests read the text's own height: the rise of a whole row.
    float RowHeight() const;

    // Where a row puts the text from its place over the role (see the top of this file).
    engine::Vector2 RowOffset(int row) const;
    // Where the text's words would stand in the given row, in the layer's frame (as wide as the words,
    // a row high).
    engine::Rect TextBox(int row) const;
    // The same from the canvas point over its role (WorldToCanvasPoint's over the role's position), for a
    // caller that has it at hand; only for a pop-up that has its role and canvas.
    engine::Rect TextBoxOver(int row, engine::Vector2 point) const;
    // A rectangle that holds TextBoxOver(row, point) with a unit to spare on every side, worked out from the
    // text's rectangle alone (its words' width, which only narrows the box, not read); false when the box
    // cannot be bounded so (no text, a size that is not a plain one, or a place too far out for a unit to
    // cover the rounding).
    bool TextReachOver(int row, engine::Vector2 point, engine::Rect& reach) const;
    // The pop-ups' own source of offsets and variants.
    static engine::RandomSource& Random();

    engine::ComponentRef<engine::Text> infoTxt;
    engine::ComponentRef<engine::Animator> animator;

private:
    // The box with the number's own place (the point over its role, lifted) worked out.
    engine::Rect TextBoxAt(int row, engine::Vector3 at) const;

    float lifetime = Lifetime;
    int row_ = 0;
};

}  // namespace quillfen
