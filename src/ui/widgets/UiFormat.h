// UiFormat: the display texts and pictures that many screens share: property
// names and value texts of roles, run item names and icons, currency icons,
// the price colour and the role card frame by cost tier, and the addresses of
// the privacy and terms documents. Static only; texts come from the text table
// (Localization), sprites from the atlas cache. Free functions; main thread only.
#pragma once

#include <string>
#include <string_view>

#include "assets/AtlasSprite.h"
#include "battle/role/PropertyId.h"
#include "config/BattleItemType.h"
#include "core/CurrencyType.h"
#include "engine/math/Color.h"

namespace quillfen {

class RoleCfg;
namespace engine {
class Image;
}

namespace UiFormat {

inline constexpr std::string_view kPropertyNamePrefix = "Name_Property_";
// Affordable prices: a pale sand colour (233, 221, 176).
inline constexpr engine::Color kAffordColor{0.91015625f, 0.86328125f, 0.6875f, 1.0f};
// A run shop's price (roles, equipment, the trader's goods): white, red when the coins fall short.
constexpr engine::Color RunPriceColor(bool affordable) {
    return affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
}

// The privacy policy and terms of service pages (build settings).
std::string_view PrivacyPolicyUrl();
std::string_view TermsOfServiceUrl();

// The text of "Name_Property_<number>".
std::string GetPropertyName(PropertyId property);
// True for the four percentage properties that scale another one.
bool IsPercentProperty(PropertyId property);
// The property a percentage property scales; None for every other.
PropertyId GetBaseProperty(PropertyId property);
// The role row's base value of the property (0 for a property the row lacks).
float GetCfgPropertyValue(PropertyId property, const RoleCfg& row);
// The value text of a property; bonus is a fraction (0.25 is +25 %).
std::string FormatPropertyValue(PropertyId property, float value, float bonus);

std::string GetItemName(BattleItemType type);
const AtlasSprite* GetBattleItemIcon(BattleItemType type);
// Null for the currencies without an icon (Cash, GameGold).
const AtlasSprite* GetCurrencyIcon(CurrencyType currency);
engine::Color GetAffordColor(bool affordable);
// Tiers 2 to 5 show their frame and enable the image; any other tier disables it.
void SetCardFrame(int costTier, engine::Image& image);

// The sprite paths above, for callers and tests that need the names.
std::string_view BattleItemIconPath(BattleItemType type);
std::string_view CurrencyIconPath(CurrencyType currency);
std::string_view CardFramePath(int costTier);

// A float as the game's plain number text: at most 7 significant digits, no trailing zeros.
std::string Plain(float value);
// Fixed-point with the given decimals; ties go to even, as everywhere the game rounds.
std::string Fixed(float value, int decimals);

}  // namespace UiFormat

}  // namespace quillfen
