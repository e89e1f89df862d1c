// Drives the running game as a player does, for the playthrough tests: taps
// on buttons of the open screens through the pointer driver, with the frames
// between that a player's hand leaves, and reads back which screens are open.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/play/PlaythroughHost.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/PointerDriver.h"
#include "ui/framework/UIManager.h"

namespace quillfen::test {

class PlaythroughDriver {
public:
    explicit PlaythroughDriver(PlaythroughHost& host) : host_(host) {}

    // Lays the canvases out as the next rendered frame would, so the taps land where the player sees the node.
    void Layout() { engine::Canvas::UpdateCanvases(); }
    // A tap on the node, then a few frames for what it started (fades, tweens).
    void Tap(const engine::Node& node, double settleSeconds = 0.3) {
        Layout();
        pointer_.ClickOn(node);
        host_.AdvanceSeconds(settleSeconds);
    }
    void Tap(engine::Button* button, double settleSeconds = 0.3) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetNode().ActiveInHierarchy()) << button->GetNode().Name();
        ASSERT_TRUE(button->Interactable()) << button->GetNode().Name();
        Tap(button->GetNode(), settleSeconds);
    }
    void Drag(const engine::Node& from, const engine::Node& to) {
        Layout();
        pointer_.DragOnto(from, to, 6);
        host_.AdvanceFrame(1.0 / 60.0);
        host_.AdvanceFrame(1.0 / 60.0);
    }
    // A press, the hand moving over frames and a release, as a player drags; `during` looks before the
    // release. Then the frames of what the drop started (a card's flight to its cell).
    void Drag(engine::Vector2 from, engine::Vector2 to, const std::function<void()>& during = {},
              double settleSeconds = 0.8) {
        Layout();
        pointer_.Press(from);
        for (int i = 1; i <= 6; ++i) {
            pointer_.Move(engine::Vector2::Lerp(from, to, static_cast<float>(i) / 6.0f));
            host_.AdvanceFrame(1.0 / 60.0);
        }
        if (during) during();
        pointer_.Release(to);
        host_.AdvanceSeconds(settleSeconds);
    }
    // The open screen of that type (null when it is not open).
    template <class T>
    T* Screen() {
        UIManager& ui = UIManager::Current();
        return ui.IsOpen(T::ClassName) ? dynamic_cast<T*>(ui.Get(T::ClassName)) : nullptr;
    }
    // The components of that type on active nodes under the root, in tree order (templates are hidden).
    template <class T>
    static std::vector<T*> Shown(engine::Node* root) {
        std::vector<T*> found;
        if (root) Collect(*root, found);
        return found;
    }
    bool IsOpen(std::string_view name) { return UIManager::Current().IsOpen(name); }
    PointerDriver& Pointer() { return pointer_; }

private:
    template <class T>
    static void Collect(engine::Node& node, std::vector<T*>& found) {
        if (!node.ActiveInHierarchy()) return;
        if (auto* component = node.GetComponent<T>()) found.push_back(component);
        for (const auto& child : node.Children()) Collect(*child, found);
    }
    PlaythroughHost& host_;
    PointerDriver pointer_;
};

}  // namespace quillfen::test
