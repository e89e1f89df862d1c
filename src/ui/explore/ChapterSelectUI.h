// ChapterSelectUI: the lobby screen on which the player picks the chapter of a
// new explore run. The start screen's explore button opens it when no explore
// run is saved. It lists every row of the chapter table, in the table's order
// and locked or finished ones too, as one chapter card each; the card shows
// the chapter's state and starts the run when tapped (through the deck
// selection when the player has other than one deck). The screen itself holds
// no chapter logic. Its close button closes it and leaves the start screen.
//
// Template references: "closeBtn", "grid" (the parent of the cards; its layout
// arranges them), "itemTmpl" (the hidden card template).
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"
#include "ui/home/ChapterSelectItem.h"

namespace quillfen {

class ChapterSelectUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "ChapterSelectUI";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;

    engine::ComponentRef<engine::Button> closeBtn;
    engine::NodeHandle grid;
    engine::ComponentRef<ChapterSelectItem> itemTmpl;

private:
    ButtonBindings buttons_;
};

}  // namespace quillfen
