// ContactUsUI: where to reach the game's makers and other players: the social
// group panel (for players who play in Chinese) and a button that opens the
// game's community page (a build setting) in the device's browser; a tip says
// the page is opening there, or that it could not be opened.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class ContactUsUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "ContactUsUI";
    static constexpr std::string_view OpeningKey = "UI_Contact_Opening";
    static constexpr std::string_view NotOpenedKey = "UI_Contact_NotOpened";

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OpenCommunityPage();

    // The build's community page (QUILLFEN_COMMUNITY_URL, else the game's own).
    static std::string_view CommunityPageUrl();

    engine::ComponentRef<engine::Button> closeBtn;
    engine::NodeHandle wcGroup;
    engine::ComponentRef<engine::Button> fbGoBtn;

private:
    ButtonBindings buttons_;
};

}  // namespace quillfen
