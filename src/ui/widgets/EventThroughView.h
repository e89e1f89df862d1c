// EventThroughView: an overlay that takes pointer input itself and passes it
// on to what lies beneath. For each event it raycasts again at the pointer,
// skips every hit that carries a pass-through view, finds the handler of the
// event's kind from the first other hit up through its parents, and re-sends
// the same event data there, keeping a press, its release and its click on
// one object and a drag on the object that began it. The filters PointerClick
// and PointerDrag can stop a click or the end of a drag. Placed on overlays
// by templates; one pointer at a time (multi-touch is off).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen {

enum class ThroughEventType : std::int32_t {
    OnPointerDown = 0,
    OnPointerUp = 1,
    OnPointerClick = 2,
    OnScroll = 3,
    OnInitializePotentialDrag = 4,
    OnBeginDrag = 5,
    OnDrag = 6,
    OnEndDrag = 7,
    OnDrop = 8,
};

// (the target found beneath, the event) -> true lets the event through.
using PointerPassFilter = std::function<bool(engine::Node* target, engine::PointerEventData& data)>;

class EventThroughView : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerClickHandler,
                         public engine::IInitializePotentialDragHandler,
                         public engine::IBeginDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IDragHandler {
public:
    static constexpr std::string_view ClassName = "EventThroughView";

    std::string_view TypeName() const override { return ClassName; }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    // The first object beneath the pass-through views at the pointer that handles the kind
    // (the hit itself when nothing up its chain does), or null.
    engine::Node* FindTargetBelow(engine::PointerEventKind kind, engine::PointerEventData& data) const;
    void Relay(engine::PointerEventData& data, engine::PointerEventKind kind, engine::Node* target,
               ThroughEventType type);

    // Test seam: the pass-through tests read where a press and a drag went.
    engine::Node* PressTarget() const { return pressTarget_.Get(); }
    engine::Node* DragTarget() const { return dragTarget_.Get(); }

    PointerPassFilter PointerClick;
    PointerPassFilter PointerDrag;

private:
    engine::NodeHandle pressTarget_;
    engine::NodeHandle dragTarget_;
};

}  // namespace quillfen
