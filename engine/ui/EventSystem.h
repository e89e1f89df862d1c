// Turns pointer input into UI events. It raycasts at every pointer event
// through all registered raycasters, sorts the hits topmost first (raycaster
// priority, canvas sorting order, draw depth, distance), and delivers enter,
// exit, down, up, click, potential drag, begin drag, drag and end drag to the
// handlers of the topmost hit and its parents. On a release the click comes
// before the end of the drag. A drag taken by another object than the press
// ends the press (pointer up, no click).
//
// One lives on a node of the UI root; the enabled one is Current() and
// receives the input queue (Input). Raycasters register here whether or not
// an event system exists yet.
#pragma once

#include <map>
#include <vector>

#include "engine/input/PointerReceiver.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"

namespace quillfen::engine {

class BaseRaycaster;

class EventSystem : public Component, public PointerReceiver {
public:
    ~EventSystem() override;
    std::string_view TypeName() const override { return "EventSystem"; }
    void OnEnable() override;
    void OnDisable() override;

    static EventSystem* Current();
    static void RegisterRaycaster(BaseRaycaster* raycaster);
    static void UnregisterRaycaster(BaseRaycaster* raycaster);

    // Pixels a press must move before a drag begins.

    // Every hit at the data's position, topmost first.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    // Test seam: the event tests pass an event to what lies beneath.
    // Sends the event to the handler of the first hit that is not `above` or below it in the
    // hierarchy, starting after `above`'s own hits: a covering object passes an event on to what
    // lies beneath it. Returns the node that got it, or null.
    Node* SendToNextBelow(PointerEventData& data, PointerEventKind kind, const Node& above) const;

    // Test seam: the event tests read a pointer's state.
    // The state of a pointer, or null when it never reported.
    PointerEventData* GetPointerData(int pointerId);

    Node* SelectedObject() const { return selected_.Get(); }
    // Selects `node` (null clears); the previous selection gets OnDeselect.
    void SetSelectedObject(Node* node);

    // PointerReceiver
    void BeginInputFrame() override;
    void OnPointerEvent(const PointerEvent& event) override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;

private:
    void Press(PointerEventData& d, Node* hit);
    void MoveAndDrag(PointerEventData& d);
    void Release(PointerEventData& d, Node* hit);
    void HandleEnterExit(PointerEventData& d, Node* newTarget);

    std::map<int, PointerEventData> pointers_;
    NodeHandle selected_;
    int dragThreshold_ = 10;
};

}  // namespace quillfen::engine
