/*
 * Turns game values and enum ids into the texts, sprite paths and colours that screens show. Value
 * texts go through Plain or Fixed, which share one clean-up of negative zeros. Pictures take two
 * steps: a switch picks a path, then the atlas cache is asked for its sprite, with an empty path
 * meaning that there is no picture. Nothing here keeps state of its own.
 */
#include "ui/widgets/UiFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/AtlasCache.h"
#include "config/RoleCfg.h"
#include "core/Localization.h"
#include "engine/ui/Image.h"

// The two document addresses are build settings; empty keeps these.
#ifndef QUILLFEN_PRIVACY_URL
#define QUILLFEN_PRIVACY_URL "https://quillfen.example/privacy"
#endif
#ifndef QUILLFEN_TERMS_URL
#define QUILLFEN_TERMS_URL "https://quillfen.example/terms"
#endif

namespace quillfen {
namespace {

// "-0" and "-0.00" read as a sign the player cannot make sense of.
std::string DropNegativeZero(std::string text) {
    // Only a minus followed by nothing but zeros and points loses its sign: "-0.00" becomes
    // "0.00", while "-0.50" keeps it because of the 5. The size test leaves a lone "-" as it is.
    if (text.size() > 1 && text[0] == '-' &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '0' || c == '.'; })) {
        text.erase(0, 1);
    }
    return text;
}

}  // namespace

std::string_view UiFormat::PrivacyPolicyUrl() {
    // The view does not own its text, so a build that sets this macro has to supply a string
    // literal, which lives as long as the program.
    return QUILLFEN_PRIVACY_URL;
}

std::string_view UiFormat::TermsOfServiceUrl() {
    return QUILLFEN_TERMS_URL;
}

std::string UiFormat::Plain(float value) {
    char buffer[64];
    // Seven digits hide the float's binary tail: 0.1f is about 0.10000000149 as a double and
    // prints as "0.1". From 10000000 up, %g switches to exponent form, so 12345678 prints as
    // "1.234568e+07".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return DropNegativeZero(buffer);
}

std::string UiFormat::Fixed(float value, int decimals) {
    // printf rounds the exact binary value, exact halves to even.
    char buffer[64];
    // The largest finite float has 39 digits before the point, so with the 0 or 2 decimals used in
    // this file the text fits the buffer; snprintf cuts off anything longer.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return DropNegativeZero(buffer);
}

std::string UiFormat::GetPropertyName(PropertyId property) {
    // The enum's number is part of the text key, so renumbering PropertyId changes which name is
    // shown unless the text table follows.
    return Localization::GetText(std::string(kPropertyNamePrefix) + std::to_string(static_cast<int>(property)));
}

bool UiFormat::IsPercentProperty(PropertyId property) {
    // Derived from the mapping below, so a new percentage property needs a case only there.
    return GetBaseProperty(property) != PropertyId::None;
}

PropertyId UiFormat::GetBaseProperty(PropertyId property) {
    switch (property) {
        case PropertyId::AttackSpeedPerc:
            return PropertyId::AttackSpeed;
        case PropertyId::PowerRegPerc:
            return PropertyId::PowerReg;
        case PropertyId::IgnorePerc:
            return PropertyId::Ignore;
        case PropertyId::AttackPerc:
            return PropertyId::Attack;
        default:
            return PropertyId::None;
    }
}

float UiFormat::GetCfgPropertyValue(PropertyId property, const RoleCfg& row) {
    switch (property) {
        case PropertyId::Health:
            return static_cast<float>(row.health);
        case PropertyId::PowerReg:
            return row.powerReg;
        case PropertyId::AttackRange:
            return row.attackRange;
        case PropertyId::AttackSpeed:
            return row.attackSpeed;
        case PropertyId::MoveSpeed:
            return row.moveSpeed;
        case PropertyId::WarnRange:
            return row.warnRange;
        case PropertyId::Attack:
            return static_cast<float>(row.attack);
        case PropertyId::Armor:
            return static_cast<float>(row.armor);
        case PropertyId::Critical:
            return row.critical;
        case PropertyId::CriticalDamage:
            return row.criticalDamage;
        case PropertyId::Dodge:
            return row.dodge;
        default:
            return 0.0f;
    }
}

std::string UiFormat::FormatPropertyValue(PropertyId property, float value, float bonus) {
    // A bonus of 0.25 gives 1.25. Only attack speed, power regeneration and attack use it; the
    // other cases ignore the bonus.
    const float scale = 1.0f + bonus;
    switch (property) {
        case PropertyId::AttackRange:
            return Plain(value) + "m";
        // Dividing turns a value of 1.5 with a bonus of 0.25 into 1.5 / 1.25, shown as "1.20s".
        case PropertyId::AttackSpeed:
            // The attack interval: a speed bonus shortens it.
            return Fixed(value / scale, 2) + "s";
        case PropertyId::PowerReg:
            // Shown as the battle applies it: a bonus raises the regeneration.
            return Fixed(value * scale, 0);
        case PropertyId::Ignore:
            // Its bonus does not scale it in battle, so the flat value is what the role has.
            return Fixed(value, 0);
        case PropertyId::Attack:
            // An attack of 10 with a bonus of 0.25 is 12.5, which Fixed rounds to the even "12".
            return Fixed(value * scale, 0);
        case PropertyId::Armor:
            // Negative armor is shown as 0, so -3 reads "0".
            return Plain(std::max(0.0f, value));
        case PropertyId::Critical:
        case PropertyId::Dodge:
            return Plain(value) + "%";
        case PropertyId::CriticalDamage:
            // The value is the extra part as a fraction, shown on top of a full 100: 0.5 reads
            // "150%".
            return Plain(value * 100.0f + 100.0f) + "%";
        default:
            return Plain(value);
    }
}

std::string UiFormat::GetItemName(BattleItemType type) {
    switch (type) {
        case BattleItemType::HP:
            return Localization::GetText("ITEM_HP");
        case BattleItemType::BaseIncome:
            return Localization::GetText("ITEM_Income");
        case BattleItemType::Interest:
            return Localization::GetText("ITEM_Interest");
        case BattleItemType::Exp:
            return Localization::GetText("ITEM_Exp");
        default:
            return Localization::GetText("ITEM_Coin");
    }
}

std::string_view UiFormat::BattleItemIconPath(BattleItemType type) {
    switch (type) {
        case BattleItemType::HP:
            return "Explore/level_icon_hp";
        case BattleItemType::Interest:
            return "Explore/level_icon_interest";
        case BattleItemType::Exp:
            return "Explore/level_icon_exp";
        // BaseIncome has no case of its own here: it shares this picture with the unlisted types,
        // although GetItemName gives it a separate name.
        default:
            return "Explore/level_icon_baseincome";
    }
}

const AtlasSprite* UiFormat::GetBattleItemIcon(BattleItemType type) {
    return AtlasCache::GetSprite(BattleItemIconPath(type));
}

std::string_view UiFormat::CurrencyIconPath(CurrencyType currency) {
    switch (currency) {
        // Gold is the player's gems (the store's goods are paid from them): its price shows the gem it takes.
        case CurrencyType::Gold:
        case CurrencyType::Gem:
            return "Common/icon_gem";
        default:
            return {};
    }
}

const AtlasSprite* UiFormat::GetCurrencyIcon(CurrencyType currency) {
    const std::string_view path = CurrencyIconPath(currency);
    // An empty path stands for a currency without an icon, so the cache is not asked for it.
    return path.empty() ? nullptr : AtlasCache::GetSprite(path);
}

engine::Color UiFormat::GetAffordColor(bool affordable) {
    // Differs from RunPriceColor only for a price that can be paid: sand here, white there.
    return affordable ? kAffordColor : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
}

std::string_view UiFormat::CardFramePath(int costTier) {
    switch (costTier) {
        case 2:
            return "Common/scene_card_bottom_level02";
        case 3:
            return "Common/scene_card_bottom_level03";
        case 4:
            return "Common/scene_card_bottom_level04";
        case 5:
            return "Common/scene_card_bottom_level05";
        default:
            return {};
    }
}

void UiFormat::SetCardFrame(int costTier, engine::Image& image) {
    const std::string_view path = CardFramePath(costTier);
    if (path.empty()) {
        // The image may still hold a frame from an earlier call; disabling it hides that frame
        // without touching the sprite.
        image.SetEnabled(false);
        return;
    }
    // The frame's name is the image's sprite even before its atlas is loaded.
    const AtlasSprite* sprite = AtlasCache::GetSprite(path);
    image.SetSprite(sprite ? sprite->Ref() : engine::SpriteRef::FromPath(path));
    // An earlier call with a frameless tier may have disabled this same image, so setting the
    // sprite alone would not bring it back.
    image.SetEnabled(true);
}

}  // namespace quillfen
