// LobbyScreenServices: the lobby's progression services as the game's screens
// answer them: the new-role screen (GetNewRoleUI) and the card-unpack screen
// (CardUnpackUI), each opened through the UI manager and set up with the
// value, and the tips above every screen. The app registers one in the lobby
// container.
#pragma once

#include <string>
#include <string_view>

#include "meta/progression/ProgressionServices.h"

namespace quillfen {

class LobbyScreenServices : public ProgressionServices {
public:
    bool IsNewRoleScreenOpen() const override;
    void ShowNewRole(const std::string& roleKey) override;
    void ShowUnpack(const CardPackRecord& pack) override;
    void ShowTip(const std::string& text) override;
};

}  // namespace quillfen
