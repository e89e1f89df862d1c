// ButtonBindings: the one way a screen or an item binds what its buttons do.
// Each click bound is a value the list holds: Clear, or the list going with its
// owner, takes every binding off the buttons that are still there. A screen
// binds in BindReferences (once per copy) or, where a setup binds anew, clears
// first, so nothing is bound twice and no "bound once" flag is needed.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

namespace quillfen {

class ButtonBindings {
public:
    ButtonBindings() = default;
    ButtonBindings(const ButtonBindings&) = delete;
    ButtonBindings& operator=(const ButtonBindings&) = delete;
    ~ButtonBindings() { Clear(); }

    // Runs `onClick` on each click of the button while the list keeps it; a null button binds nothing.
    void Click(engine::Button* button, std::function<void()> onClick) {
        if (!button || !onClick) return;
        const int id = button->OnClick().AddListener(std::move(onClick));
        held_.push_back({engine::ComponentRef<engine::Button>(button), id});
    }
    // Takes every binding off its button (a button already gone has nothing to take off).
    void Clear() {
        for (const Held& held : held_) {
            if (engine::Button* button = held.button.Get()) button->OnClick().RemoveListener(held.id);
        }
        held_.clear();
    }
    std::size_t Size() const { return held_.size(); }

private:
    struct Held {
        engine::ComponentRef<engine::Button> button;
        int id = 0;
    };
    std::vector<Held> held_;
};

}  // namespace quillfen
