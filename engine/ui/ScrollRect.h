// A scroll view: the player drags its content inside a viewport (usually a
// RectMask2D that clips it). The content is a direct child of the viewport.
// Movement can be clamped to the content's bounds. onValueChanged reports the
// normalized position (0 to 1 per axis; y 1 is the top) on every change,
// also when code moves the content (checked once per frame in LateUpdate).
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace quillfen::engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    std::string_view TypeName() const override { return "ScrollRect"; }
    std::shared_ptr<Component> Clone() const override;
    void OnCloned(const CloneMap& map) override;
    void LateUpdate(float deltaSeconds) override;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // The scroll view's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    void SetMovementType(MovementType m) { movement_ = m; }

    Vector2 NormalizedPosition() const;
    // Test seam: the screen tests scroll a list to its end.
    void SetNormalizedPosition(Vector2 position);

    UiEvent<Vector2>& OnValueChanged() { return onValueChanged_; }
    // The content's rectangle in the viewport's local space.
    Rect ContentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    void SetContentPosition(Vector2 anchoredPosition);
    Vector2 ClampOffset() const;
    void ReportIfChanged();

    ComponentRef<RectTransform> content_;
    ComponentRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Clamped;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 lastReported_{-1.0f, -1.0f};
    UiEvent<Vector2> onValueChanged_;
};

}  // namespace quillfen::engine
