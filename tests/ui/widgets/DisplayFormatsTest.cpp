// The shared display texts and pictures: property value texts and names, run
// item names and icons, currency icons, card frames by tier, the price colour,
// greying, and placing UI over world points.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "config/RoleCfg.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/widgets/WidgetFixture.h"
#include "ui/widgets/GrayMaterial.h"
#include "ui/widgets/ItemIconNames.h"
#include "ui/widgets/UiFormat.h"
#include "ui/widgets/WorldToCanvas.h"

namespace quillfen {
namespace {

using P = PropertyId;

// Each row checks one rule of the value text, and the bonus plays three parts. It shortens the
// attack interval, it raises Attack and PowerReg (100 with 0.5 gives 100 * 1.5 = 150), and it is
// ignored for Ignore, Armor and Health. Critical damage is stored as the extra share, so 0.5 reads
// as 100% + 50% = 150%, while Critical and Dodge are stored as percent already and only gain the
// sign.
TEST(UiFormat, ValueTextsPerProperty) {
    const struct {
        P property;
        float value, bonus;
        const char* text;
    } cases[] = {
        {P::AttackSpeed, 1.2f, 0.2f, "1.00s"},  // the interval shortens with the bonus
        {P::AttackSpeed, 0.7f, 0.0f, "0.70s"},
        {P::Attack, 100.0f, 0.5f, "150"},
        {P::Attack, 2.5f, 0.0f, "2"},  // halves go to even, as everywhere the game rounds
        {P::Attack, 3.5f, 0.0f, "4"},
        {P::Attack, -0.4f, 0.0f, "0"},     // no "-0"
        {P::PowerReg, 30.0f, 0.5f, "45"},  // shown as the battle applies it
        {P::Ignore, 30.0f, 0.5f, "30"},    // its bonus does not scale it in battle
        {P::Armor, -5.0f, 0.0f, "0"},
        {P::Armor, 12.25f, 0.3f, "12.25"},
        {P::CriticalDamage, 0.5f, 0.0f, "150%"},
        {P::Critical, 5.0f, 0.0f, "5%"},
        {P::Dodge, 12.5f, 0.0f, "12.5%"},
        {P::AttackRange, 2.5f, 0.0f, "2.5m"},
        {P::Health, 1200.0f, 0.5f, "1200"},             // the bonus is not used
        {P::MoveSpeed, 4.0f / 3.0f, 0.0f, "1.333333"},  // seven significant digits at most
        {P::Health, 1234567.0f, 0.0f, "1234567"},
        {P::IgnorePerc, 0.25f, 0.0f, "0.25"},
    };
    for (const auto& c : cases) {
        // The rows carry no label, so the failure text names the property number and both inputs;
        // that is enough to find the row.
        EXPECT_EQ(UiFormat::FormatPropertyValue(c.property, c.value, c.bonus), c.text)
            << static_cast<int>(c.property) << " " << c.value << " " << c.bonus;
    }
}

// A name ending in Perc does not make a percentage property: HealthPerc and magicPerc have no base
// here and so do not count as one. P::None is the answer for no base, and also what None itself
// gives.
TEST(UiFormat, PercentagePropertiesNameTheirBase) {
    const std::pair<P, P> cases[] = {
        {P::AttackSpeedPerc, P::AttackSpeed},
        {P::PowerRegPerc, P::PowerReg},
        {P::IgnorePerc, P::Ignore},
        {P::AttackPerc, P::Attack},
        {P::Attack, P::None},
        {P::HealthPerc, P::None},
        {P::magicPerc, P::None},
        {P::None, P::None},
    };
    for (const auto& [property, base] : cases) {
        EXPECT_EQ(UiFormat::GetBaseProperty(property), base) << static_cast<int>(property);
        // Being a percentage is checked as having a base, so a property added to one function and
        // not to the other fails here.
        EXPECT_EQ(UiFormat::IsPercentProperty(property), base != P::None) << static_cast<int>(property);
    }
}

// Every field of the row gets a different value, so a property read from the wrong column cannot
// pass by chance. Properties that this function does not take from the row, such as Ignore, give
// 0.
TEST(UiFormat, BaseValuesComeFromTheRoleRow) {
    RoleCfg row;
    row.health = 800;
    row.attack = 55;
    // The row value comes back raw, even below zero. Raising a negative armor to 0 belongs to the
    // text, where -5 is shown as "0".
    row.armor = -3;
    row.powerReg = 12.5f;
    row.attackRange = 1.5f;
    row.attackSpeed = 1.1f;
    row.moveSpeed = 2.0f;
    row.warnRange = 6.0f;
    row.critical = 10.0f;
    row.criticalDamage = 0.5f;
    row.dodge = 7.0f;
    const std::pair<P, float> cases[] = {
        {P::Health, 800.0f},    {P::Attack, 55.0f},        {P::Armor, -3.0f},    {P::PowerReg, 12.5f},
        {P::AttackRange, 1.5f}, {P::AttackSpeed, 1.1f},    {P::MoveSpeed, 2.0f}, {P::WarnRange, 6.0f},
        {P::Critical, 10.0f},   {P::CriticalDamage, 0.5f}, {P::Dodge, 7.0f},     {P::Ignore, 0.0f},
        {P::AttackPerc, 0.0f},  {P::HealthReg, 0.0f},
    };
    for (const auto& [property, value] : cases) {
        // Exact comparison of floats works because each value is only stored and read back, with
        // no arithmetic between.
        EXPECT_EQ(UiFormat::GetCfgPropertyValue(property, row), value) << static_cast<int>(property);
    }
}

// Adds nothing to the widget fixture. The tests below use it for the text table, the sprites and
// placing nodes on the canvas, none of which the plain tests above ask for.
class DisplayFormats : public test::WidgetFixture {};

// The expected texts wrap the key as T(key), so these checks are about which key is looked up and
// not about a translation.
TEST_F(DisplayFormats, NamesComeFromTheTextTable) {
    EXPECT_EQ(UiFormat::GetPropertyName(P::CriticalDamage), "T(Name_Property_46)");
    EXPECT_EQ(UiFormat::GetPropertyName(P::Attack), "T(Name_Property_40)");
    using T = BattleItemType;
    // The two functions differ for types without a text of their own, such as Equipment, Role and
    // None: GetItemName falls back to the coin's key, while GetItemText gives an empty text. A
    // caller that must tell "no text" from "coin" can only use the latter. Also note that
    // BaseIncome uses the key ITEM_Income, so keys cannot be built from the type's name.
    const struct {
        T type;
        const char* name;
        const char* text;
    } cases[] = {
        {T::Coin, "T(ITEM_Coin)", "T(ITEM_Coin)"},
        {T::HP, "T(ITEM_HP)", "T(ITEM_HP)"},
        {T::BaseIncome, "T(ITEM_Income)", "T(ITEM_Income)"},
        {T::Interest, "T(ITEM_Interest)", "T(ITEM_Interest)"},
        {T::Exp, "T(ITEM_Exp)", "T(ITEM_Exp)"},
        {T::Equipment, "T(ITEM_Coin)", ""},
        {T::Role, "T(ITEM_Coin)", ""},
        {T::None, "T(ITEM_Coin)", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UiFormat::GetItemName(c.type), c.name) << static_cast<int>(c.type);
        EXPECT_EQ(ItemIconNames::GetItemText(c.type), c.text) << static_cast<int>(c.type);
    }
}

// Coin and Equipment share the base income picture, so the icon alone does not identify the type.
// For currencies a null sprite is a regular answer, given for Cash and GameGold, and whoever shows
// the icon has to expect it.
TEST_F(DisplayFormats, IconsAreTheShippedSprites) {
    using T = BattleItemType;
    const std::pair<T, const char*> items[] = {
        {T::HP, "Explore/level_icon_hp"},
        {T::BaseIncome, "Explore/level_icon_baseincome"},
        {T::Interest, "Explore/level_icon_interest"},
        {T::Exp, "Explore/level_icon_exp"},
        {T::Coin, "Explore/level_icon_baseincome"},
        {T::Equipment, "Explore/level_icon_baseincome"},
    };
    for (const auto& [type, path] : items) {
        const AtlasSprite* sprite = UiFormat::GetBattleItemIcon(type);
        // Fatal on purpose of order: the next line reads through the pointer.
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite->Path(), path);
    }
    const std::pair<CurrencyType, const char*> currencies[] = {
        // Gold is the player's gems: the price shows the gem it is paid with.
        {CurrencyType::Gold, "Common/icon_gem"},
        {CurrencyType::Gem, "Common/icon_gem"},
        {CurrencyType::Cash, nullptr},
        {CurrencyType::GameGold, nullptr},
    };
    for (const auto& [currency, path] : currencies) {
        const AtlasSprite* sprite = UiFormat::GetCurrencyIcon(currency);
        // A null path in the table means that no icon is expected; the continue keeps such a row
        // away from the path comparison.
        if (!path) {
            EXPECT_EQ(sprite, nullptr) << static_cast<int>(currency);
            continue;
        }
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_EQ(sprite->Path(), path);
    }
}

// Tiers 2 to 5 have a frame; tiers below and above switch the image off. The rows alternate
// between the two on one image, so each framed tier also has to switch the image on again after
// the row before it.
TEST_F(DisplayFormats, CardFramesPerTier) {
    engine::Node* node = Place(R"({"name": "Frame", "components": [{"type": "Image"}]})");
    auto* image = node->GetComponent<engine::Image>();
    const std::pair<int, const char*> tiers[] = {
        {1, nullptr}, {3, "scene_card_bottom_level03"}, {0, nullptr},  {2, "scene_card_bottom_level02"},
        {6, nullptr}, {4, "scene_card_bottom_level04"}, {-1, nullptr}, {5, "scene_card_bottom_level05"},
    };
    // Carries the last sprite from row to row. Tier 1 comes first and leaves the path empty, tier
    // 3 sets level03, and tier 0 then disables the image with level03 still in it.
    std::string shown = "";
    for (const auto& [tier, sprite] : tiers) {
        UiFormat::SetCardFrame(tier, *image);
        EXPECT_EQ(image->Enabled(), sprite != nullptr) << tier;
        if (sprite) shown = sprite;
        // A disabled frame keeps the sprite it had.
        EXPECT_EQ(image->Sprite().Path(), shown.empty() ? "" : "Common/" + shown) << tier;
    }
}

TEST_F(DisplayFormats, PriceColoursAndTheDocumentAddresses) {
    EXPECT_EQ(UiFormat::GetAffordColor(false), engine::Color(1, 0, 0, 1));
    // The parts are multiples of 1/256, which a float holds exactly, so plain equality is right.
    // Dividing by 255 would give about 0.914 for the red part instead of 0.910 and fail.
    EXPECT_EQ(UiFormat::GetAffordColor(true),
              engine::Color(233.0f / 256, 221.0f / 256, 176.0f / 256, 1));  // 1/256 steps
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(UiFormat::PrivacyPolicyUrl().rfind("https://", 0), 0u);
    EXPECT_EQ(UiFormat::TermsOfServiceUrl().rfind("https://", 0), 0u);
    EXPECT_NE(UiFormat::PrivacyPolicyUrl(), UiFormat::TermsOfServiceUrl());
}

// Greyness lives in the material alone. Sprite, colour and raycast target keep their values, so a
// grey icon still takes the pointer and nothing else needs restoring when the grey is taken off.
TEST_F(DisplayFormats, GreyingSwapsOnlyTheMaterial) {
    // Forgets a gray material kept from an earlier test, so the result does not depend on the
    // order in which tests run.
    GrayMaterial::ResetCache();
    engine::Node* node = Place(
        R"({"name": "Icon", "components": [{"type": "Image", "properties": {"sprite": "Common/icon_gem", "color": [0.5, 0.6, 0.7, 1]}}]})");
    auto* image = node->GetComponent<engine::Image>();
    EXPECT_FALSE(GrayMaterial::IsGray(*image));
    GrayMaterial::SetGray(*image, true);
    ASSERT_NE(image->GetMaterial(), nullptr);
    EXPECT_EQ(image->GetMaterial()->Name(), "Gray");
    EXPECT_TRUE(GrayMaterial::IsGray(*image));
    EXPECT_EQ(image->Sprite().Path(), "Common/icon_gem");
    EXPECT_EQ(image->GetColor(), engine::Color(0.5f, 0.6f, 0.7f, 1));
    EXPECT_TRUE(image->RaycastTarget());
    // An image that merely has some other material is not grey.
    auto* other = Place(R"({"name": "Other", "components": [{"type": "Image"}]})")->GetComponent<engine::Image>();
    // Same name, different object: IsGray therefore cannot go by the material's name.
    other->SetMaterial(std::make_shared<engine::Material>("Gray"));
    EXPECT_FALSE(GrayMaterial::IsGray(*other));
    GrayMaterial::SetGray(*image, false);
    EXPECT_EQ(image->GetMaterial(), nullptr);
    EXPECT_FALSE(GrayMaterial::IsGray(*image));
}

// An orthographic size of 5 is half the view's height in world units, so on a screen 1080 px high
// one unit is 540 / 5 = 108 px. Canvas points are counted from the centre, screen points from the
// corner.
TEST_F(DisplayFormats, WorldPointsLandOnTheCanvas) {
    engine::Node* cameraNode = host_->CreateChild("Camera");
    // WorldToCanvasPoint takes no camera, so the tag is what marks this one as the camera to
    // project with.
    cameraNode->SetTag(std::string(engine::Camera::kMainCameraTag));
    cameraNode->SetLocalPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    engine::Node* panel = Place(R"({"name": "Panel", "components": [)" + Rect(400, 200, 0, 0) + "]}");
    auto* rect = engine::RectTransform::Of(panel);
    // Lays the canvas out at once, since no frame runs before the rect is measured.
    engine::Canvas::UpdateCanvases();
    const engine::Vector2 centre = WorldToCanvas::WorldToCanvasPoint(*rect, {0, 0, 0});
    EXPECT_NEAR(centre.x, 0.0f, 0.01f);
    EXPECT_NEAR(centre.y, 0.0f, 0.01f);
    // Half the view's height above the centre is the top of the screen: 540 px up.
    const engine::Vector2 top = WorldToCanvas::WorldToCanvasPoint(*rect, {0, 5, 0});
    EXPECT_NEAR(top.y, 540.0f, 0.01f);
    EXPECT_TRUE(WorldToCanvas::ContainsScreenPoint(*rect, {960, 540, 99}));
    // The panel is 400 px wide around x = 960 and so ends at 1160; 1200 lies outside. The z of 99
    // above shows that depth plays no part.
    EXPECT_FALSE(WorldToCanvas::ContainsScreenPoint(*rect, {1200, 540, 0}));
    // The kept points over the life bars' roles give each object the very point a single projection gives,
    // on screen or off it, however often it is asked, with its caller's hint or without, right or stale.
    WorldToCanvas::KeptPoints kept;
    // Ties the kept points to this rect before the first question; the answers below are compared
    // with projections onto the same rect.
    kept.Begin(*rect);
    std::vector<engine::Node*> objects;
    std::vector<std::uint32_t> hints;
    // One point at the centre, one off the axis and at another depth, and one far outside the
    // view, which reaches only 5 units up.
    for (const engine::Vector3 at : {engine::Vector3{0, 0, 0}, {3, -2, 1}, {40, 25, 0}}) {
        engine::Node* object = host_->CreateChild("Role");
        object->SetLocalPosition(at);
        objects.push_back(object);
        // A value set by hand, not by PointOver, so the first call with a hint meets one that it
        // never gave out.
        hints.push_back(7);
        const engine::Vector2 alone = WorldToCanvas::WorldToCanvasPoint(*rect, object->Position());
        EXPECT_EQ(kept.PointOver(*object), alone);
        // The hint goes in by address, so the call may update it. That address is good only until
        // the next push_back moves the vector, so it must not be used after the call.
        EXPECT_EQ(kept.PointOver(*object, &hints.back()), alone);
        EXPECT_EQ(kept.PointOver(*object, &hints.back()), alone);
    }
    // Hints swapped between objects are stale: each is still answered with its own point.
    std::swap(hints[0], hints[2]);
    // Moves an object with no new Begin. The loop then expects the point of the new position, so a
    // point kept from before the move must not be served.
    objects[1]->SetLocalPosition({-4, 1, 0});
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(kept.PointOver(*objects[i], &hints[i]), WorldToCanvas::WorldToCanvasPoint(*rect, objects[i]->Position())) << i;
    }
}

}  // namespace
}  // namespace quillfen
