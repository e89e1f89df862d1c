// DeckSelectUI: the screen on which the player picks the deck of the run that
// is about to start. It lists the decks in the deck system's order, marks the
// mode's last deck, lets a tap move or clear the mark, and on start records the
// marked deck for the mode (DeckSystem::SelectDeck), runs the start action its
// opener gave and closes; return closes without recording anything. The start
// screen's endless button and the chapter card open it and call Setup.
//
// Template references: "deckItemTmpl" (DeckSelectDeckItem), "deckContent",
// "selectImg", "startBattleBtn", "returnBtn".
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/GameMode.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class DeckSelectDeckItem;

class DeckSelectUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "DeckSelectUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnClose() override;

    // Fills and arms the screen; called by its opener right after opening.
    // Called again, the list is built anew for the new mode and action.
    void Setup(std::function<void()> startBattle, GameMode mode);
    void BuildDeckList(GameMode mode);
    // Selects the entry's deck, or clears the selection when it is the marked one.
    void OnDeckItemClicked(engine::Node& entry, DeckSelectDeckItem& item);
    void OnClickStartBattle();
    void OnClickReturn();

    // Test seam: the deck tests read the deck selected and the mode. -1 while no deck is selected (deck ids
    // start at 0).
    std::int32_t SelectedDeckId() const { return selectedDeckId_; }
    GameMode Mode() const { return mode_; }

    engine::ComponentRef<DeckSelectDeckItem> deckItemTmpl;
    engine::NodeHandle deckContent;
    engine::NodeHandle selectImg;
    engine::ComponentRef<engine::Button> startBattleBtn;
    engine::ComponentRef<engine::Button> returnBtn;

private:
    std::function<void()> startBattleEvent_;
    std::int32_t selectedDeckId_ = -1;
    GameMode mode_ = GameMode::Explore;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
};

}  // namespace quillfen
