#include "ui/battle/widgets/PopInfo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabReferences.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/WorldToCanvas.h"

namespace quillfen {

void PopInfo::BindReferences(engine::PrefabReferences& r) {
    r.Bind("infoTxt", infoTxt);
    // Templates without an animation leave it out.
    if (r.Has("animator")) r.Bind("animator", animator);
}

engine::RandomSource& PopInfo::Random() {
    static engine::XorShift128 source(20240611);
    return source;
}

void PopInfo::Setup(engine::RectTransform* rect, engine::Node* followed, const HudPayload& data) {
    BattleInfoBase::Setup(rect, followed, data);
    lifetime = Lifetime;
    std::string text;
    if (const auto* s = std::get_if<std::string>(&data)) {
        text = *s;
    } else {
        // A pop-up kind sent with a role: it shows nothing rather than stopping the fight.
        engine::Log::Error("PopInfo", "a pop-up text was shown without a text");
    }
    if (engine::Text* t = infoTxt.Get()) t->SetText(text);
    SetRow(0);
    engine::RandomSource& random = Random();
    if (engine::Animator* a = animator.Get()) {
        a->SetFloat("Blend", static_cast<float>(random.Range(0, BlendVariants)));
    }
    const float rx = random.Range(-Spread, Spread);
    const float ry = random.Range(-Spread, Spread);
    engine::Node* object = target.Get();
    engine::RectTransform* canvas = canvasRect.Get();
    if (!object || !canvas) return;
    const engine::Vector2 point = WorldToCanvas::WorldToCanvasPoint(*canvas, object->Position());
    PlaceAt({point.x + rx, point.y + ry + Lift});
}

float PopInfo::RowHeight() const {
    const engine::Text* t = infoTxt.Get();
    const engine::RectTransform* rect = t ? engine::RectTransform::Of(&t->GetNode()) : nullptr;
    return rect ? rect->Height() : 0.0f;
}

namespace {

// Where a row puts a text of the given width and height from its place over the role.
engine::Vector2 OffsetOf(int row, float width, float height) {
    if (row <= 0) return {0.0f, 0.0f};
    // Sideways by a whole text (at least a short number's), so the two beside the first never touch it.
    const float aside = std::max(width, 1.5f * height) + 4.0f;
    // Places 1 and 2 at the left and right, half a height up; then 3 over the role a height up, and so on.
    const int tier = (row + 2) / 3;
    const int slot = row % 3;
    const float x = slot == 1 ? -aside : slot == 2 ? aside : 0.0f;
    const float y = height * (slot == 0 ? static_cast<float>(tier) : static_cast<float>(tier) - 0.5f);
    return {x, y};
}

}  // namespace

engine::Vector2 PopInfo::RowOffset(int row) const {
    const engine::Text* t = infoTxt.Get();
    const engine::RectTransform* rect = t ? engine::RectTransform::Of(&t->GetNode()) : nullptr;
    if (!rect || row <= 0) return {0.0f, 0.0f};
    return OffsetOf(row, std::min(rect->Width(), t->PreferredWidth()), rect->Height());
}

engine::Rect PopInfo::TextBox(int row) const {
    // Where the number stands from its next frame on (over its role, without the first frame's spread), so
    // the rows chosen as it appears still hold once it follows its role.
    const engine::Node* object = target.Get();
    if (const engine::RectTransform* canvas = canvasRect.Get(); object && canvas)
        return TextBoxOver(row, WorldToCanvas::WorldToCanvasPoint(*canvas, object->Position()));
    return TextBoxAt(row, GetNode().LocalPosition());
}

engine::Rect PopInfo::TextBoxOver(int row, engine::Vector2 point) const {
    return TextBoxAt(row, {point.x, point.y + Lift, GetNode().LocalPosition().z});
}

bool PopInfo::TextReachOver(int row, engine::Vector2 point, engine::Rect& reach) const {
    const engine::Text* t = infoTxt.Get();
    const engine::RectTransform* rect = t ? engine::RectTransform::Of(&t->GetNode()) : nullptr;
    if (!rect) return false;
    const engine::Rect own = rect->GetRect();
    // The box is at most the rectangle's width (the words' width is the other bound) and the rectangle's
    // height; sideways it stands at most its row's step aside, which grows with that width.
    const float most = own.width;
    const float height = own.height;
    constexpr float kFar = 1.0e6f;
    if (!(most >= 0.0f && most < kFar && height >= 0.0f && height < kFar)) return false;
    if (!(std::abs(point.x) < kFar && std::abs(point.y) < kFar)) return false;
    const engine::Vector2 offset = OffsetOf(row, most, height);
    const float aside = std::abs(offset.x);
    const float x = point.x;
    const float y = point.y + Lift + offset.y;
    reach = {x - aside - 0.5f * most - 1.0f, y - 0.5f * height - 1.0f, 2.0f * aside + most + 2.0f, height + 2.0f};
    return true;
}

engine::Rect PopInfo::TextBoxAt(int row, engine::Vector3 at) const {
    const engine::Text* t = infoTxt.Get();
    const engine::RectTransform* rect = t ? engine::RectTransform::Of(&t->GetNode()) : nullptr;
    if (!rect) return {at.x, at.y, 0.0f, 0.0f};
    // The text's size read once for the box and its row's offset (RowOffset's, the same values), its
    // rectangle once for both sides (asked for every other number's box each time a number is shown).
    const engine::Rect own = rect->GetRect();
    const float width = std::min(own.width, t->PreferredWidth());
    const float height = own.height;
    const engine::Vector2 offset = OffsetOf(row, width, height);
    return {at.x + offset.x - 0.5f * width, at.y + offset.y - 0.5f * height, width, height};
}

void PopInfo::SetRow(int row) {
    row_ = std::max(row, 0);
    engine::Text* t = infoTxt.Get();
    // The pop-up's own place is over its role; only a text of its own can move.
    if (!t || !NodePtr() || &t->GetNode() == NodePtr()) return;
    engine::RectTransform* rect = engine::RectTransform::Of(&t->GetNode());
    if (!rect) return;
    rect->SetAnchoredPosition(RowOffset(row_));
}

void PopInfo::OnUpdate() {
    lifetime -= FrameClock::DeltaTime();
    engine::Node* object = target.Get();
    if (lifetime <= 0.0f || !object) {
        Remove();
        return;
    }
    const engine::RectTransform* canvas = PassCanvasRect();
    if (!canvas) return;
    const engine::Vector2 point = CanvasPointOver(*canvas, *object);
    PlaceAt({point.x, point.y + Lift}, canvas);
}

}  // namespace quillfen
