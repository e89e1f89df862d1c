/*
 * Forwards each service call to the UI manager; the new-role and unpack calls open their screen
 * first and hand over the value only if opening returned one, so nothing is set up on null.
 */
#include "ui/roles/LobbyScreenServices.h"

#include "ui/framework/UIManager.h"
#include "ui/roles/GetNewRoleUI.h"
#include "ui/shop/CardUnpackUI.h"

namespace quillfen {

bool LobbyScreenServices::IsNewRoleScreenOpen() const {
    return UIManager::IsOpen<GetNewRoleUI>();
}

void LobbyScreenServices::ShowNewRole(const std::string& roleKey) {
    if (GetNewRoleUI* screen = UIManager::Open<GetNewRoleUI>()) screen->Setup(roleKey);
}

void LobbyScreenServices::ShowUnpack(const CardPackRecord& pack) {
    if (CardUnpackUI* screen = UIManager::Open<CardUnpackUI>()) screen->Setup(pack);
}

void LobbyScreenServices::ShowTip(const std::string& text) {
    UIManager::ShowTip(text);
}

}  // namespace quillfen
