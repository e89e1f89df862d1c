#include "ui/roles/LobbyScreenServices.h"

#include "services/AnalyticsFacade.h"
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

// The facade is the game's scene component; headless tools and tests run without one and log nothing.
void LobbyScreenServices::AnalyticsUpgradeRole(const std::string& roleKey, int level) {
    if (AnalyticsFacade* facade = AnalyticsFacade::Instance()) facade->AnalyticsUpgradeRole(roleKey, level);
}

void LobbyScreenServices::AnalyticsHomeShopBuy(const std::string& itemId) {
    if (AnalyticsFacade* facade = AnalyticsFacade::Instance()) facade->AnalyticsHomeShopBuy(itemId);
}

void LobbyScreenServices::ShowTip(const std::string& text) {
    UIManager::ShowTip(text);
}

}  // namespace quillfen
