// Every shared widget in a real window (a private X server), each in a cell of
// its own: the frame read back shows each one drawn where its cell is, in the
// colours it was given, with the shipped sprites and the real fonts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "assets/AssetBundleManager.h"
#include "config/RoleCfg.h"
#include "core/Localization.h"
#include "engine/prefab/Prefab.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SdlWindowFixture.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIModelBG.h"
#include "ui/roles/RoleView.h"
#include "ui/widgets/Arrow.h"
#include "ui/widgets/GrayMaterial.h"
#include "ui/widgets/ItemView.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/RadarView.h"
#include "ui/widgets/SliderButton.h"
#include "ui/widgets/UIArrow.h"
#include "ui/widgets/UI_Prefab.h"
#include "ui/widgets/UiFormat.h"
#include "ui/widgets/WidgetPrefabTypes.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

using engine::Rect;
using engine::Rgba8;

constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr float kCellW = 256, kCellH = 180;

class WidgetGallery : public test::SdlWindowFixture {
protected:
    void SetUp() override {
        if (!OpenWindow(1280, 900)) return;
        WidgetPrefabTypes::Register();
        host_ = test::StartScreenAssets(engine_->Scenes());
        test::UseTestTexts(texts_);
        texts_["UI_Gallery"] = "Quillfen";
        canvas_ = scene_->CreateRoot("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        engine::Canvas::UpdateCanvases();
    }
    void TearDown() override {
        GrayMaterial::ResetCache();
        test::StopScreenAssets();
        SdlWindowFixture::TearDown();
    }

    // Cell i of a 5 x 5 grid, lower left first (screen pixels, y up), with a margin.
    static Rect Cell(int i) {
        return {static_cast<float>(i % 5) * kCellW + 8, static_cast<float>(i / 5) * kCellH + 8, kCellW - 16,
                kCellH - 16};
    }
    // A rectangle component filling cell i.
    static std::string CellRect(int i) {
        const Rect r = Cell(i);
        return "{\"type\": \"RectTransform\", \"properties\": {\"anchorMin\": [0, 0], \"anchorMax\": [0, 0], "
               "\"pivot\": [0, 0], \"sizeDelta\": [" +
               std::to_string(r.width) + ", " + std::to_string(r.height) + "], \"anchoredPosition\": [" +
               std::to_string(r.x) + ", " + std::to_string(r.y) + "]}}";
    }
    engine::Node* Place(const std::string& rootJson) {
        const auto prefab = engine::Prefab::Parse("{\"format\": 1, \"root\": " + rootJson + "}", "gallery");
        EXPECT_TRUE(prefab.has_value());
        if (!prefab) return nullptr;
        std::vector<std::string> errors;
        engine::Node::Ptr node = prefab->Instantiate(&errors);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        return node ? canvas_->AddChild(std::move(node)) : nullptr;
    }
    engine::Node* Shipped(const std::string& path) { return test::PlaceShipped(*canvas_, path); }
    // {"name", "components": [rect, more...], "children": [children...]}; more starts with ", ".
    static std::string Child(const std::string& name, const std::string& rect, const std::string& more,
                             const std::string& children = "") {
        return "{\"name\": \"" + name + "\", \"components\": [" + rect + more + "], \"children\": [" + children + "]}";
    }
    static std::string At(float x, float y, float w, float h) {
        return "{\"type\": \"RectTransform\", \"properties\": {\"anchorMin\": [0, 0], \"anchorMax\": [0, 0], "
               "\"pivot\": [0, 0], \"sizeDelta\": [" +
               std::to_string(w) + ", " + std::to_string(h) + "], \"anchoredPosition\": [" + std::to_string(x) + ", " +
               std::to_string(y) + "]}}";
    }
    static std::string Image(const std::string& color, const std::string& sprite = "") {
        return ", {\"type\": \"Image\", \"properties\": {\"color\": " + color +
               (sprite.empty() ? "" : ", \"sprite\": \"" + sprite + "\"") + "}}";
    }
    static std::string Label(const std::string& text, int size = 28) {
        return ", {\"type\": \"Text\", \"properties\": {\"text\": \"" + text +
               "\", \"fontSize\": " + std::to_string(size) +
               ", \"font\": \"Fonts/font_eu\", \"alignment\": \"MiddleCenter\"}}";
    }
    int Drawn(int cell) const { return frame_.CountDifferent(Cell(cell), kBlack, 24); }

    engine::Node* host_ = nullptr;
    engine::Node* canvas_ = nullptr;
    std::map<std::string, std::string> texts_;
    engine::RgbaImage frame_;
};

TEST_F(WidgetGallery, EveryWidgetDrawsInItsCell) {
    // 0: the currency bar: its gem icon, count and three buttons.
    Place(Child("CurrencyBar", CellRect(0),
                ", {\"type\": \"CommonCurrencyBar\", \"references\": {\"gemCountTxt\": \"Gems\", \"settingBtn\": "
                "\"Setting\", \"cloudBtn\": \"Cloud\", \"gameGuidBtn\": \"Guide\", \"guidPop\": \"Pop\"}}",
                Child("Icon", At(0, 100, 64, 64), Image("[1, 1, 1, 1]", "Common/icon_gem")) + "," +
                    Child("Gems", At(70, 100, 150, 64), Label("120")) + "," +
                    Child("Setting", At(0, 0, 64, 64), Image("[0.3, 0.5, 0.9, 1]") + ", {\"type\": \"Button\"}") + "," +
                    Child("Cloud", At(80, 0, 64, 64), Image("[0.3, 0.9, 0.5, 1]") + ", {\"type\": \"Button\"}") + "," +
                    Child("Guide", At(160, 0, 64, 64), Image("[0.9, 0.5, 0.3, 1]") + ", {\"type\": \"Button\"}") + "," +
                    Child("Pop", At(0, 70, 200, 20), Image("[1, 1, 0, 1]"))));
    // 1: the level bar.
    Place(Child("LevelBar", CellRect(1),
                ", {\"type\": \"CommonPlayerLevelBar\", \"references\": {\"levelTxt\": \"Level\", \"expTxt\": "
                "\"Exp\", \"expSlider\": \"Slider\"}}",
                Child("Level", At(0, 90, 240, 60), Label("Lv.3")) + "," +
                    Child("Exp", At(0, 20, 240, 60), Label("50/300")) + "," +
                    Child("Slider", At(0, 0, 240, 16), Image("[0.2, 0.2, 0.6, 1]") + ", {\"type\": \"Slider\"}")));
    // 2: a toast tip from its shipped template.
    engine::Node* tip = Shipped("Prefab/UI/TipMessageUI");
    tip->GetComponent<TipMessageUI>()->msgTxt->SetText("Saved");
    tip->GetComponent<TipMessageUI>()->msgTxt->SetFont("Fonts/font_eu");
    auto* tipRect = engine::RectTransform::Of(tip);
    tipRect->SetAnchors({0, 0}, {0, 0});
    tipRect->SetPivot({0, 0});
    tipRect->SetSizeDelta({Cell(2).width, 90});
    tipRect->SetAnchoredPosition({Cell(2).x, Cell(2).y + 40});
    // 3: the radar chart, filled in cyan with white axis lines.
    engine::Node* radar = Place(Child("Radar", CellRect(3),
                                      ", {\"type\": \"RadarView\", \"properties\": {\"color\": [0, 1, 1, 1], "
                                      "\"values\": [1, 0.6, 0.8, 0.5, 0.9], \"angleOffset\": 90, \"lineWidth\": 3}}"));
    engine::RectTransform::Of(radar)->SetPivot({0.5f, 0.5f});
    engine::RectTransform::Of(radar)->SetAnchoredPosition(
        {Cell(3).x + Cell(3).width / 2, Cell(3).y + Cell(3).height / 2});
    // 4: the progress bar half full.
    engine::Node* progress =
        Place(Child("Progress", CellRect(4),
                    ", {\"type\": \"ProgressBar\", \"references\": {\"fillRect\": \"Back\", \"bar\": \"Back/Fill\", "
                    "\"valueTxt\": \"Text\"}}",
                    Child("Back", At(0, 60, 240, 40), Image("[0.25, 0.25, 0.25, 1]"),
                          Child("Fill", At(0, 0, 10, 40), Image("[0, 1, 0, 1]"))) +
                        "," + Child("Text", At(0, 0, 240, 50), Label(""))));
    progress->GetComponent<ProgressBar>()->SetMax(10);
    progress->GetComponent<ProgressBar>()->SetValue(5);
    // 5: the slide switch, on.
    engine::Node* toggle = Place(
        Child("Switch", CellRect(5),
              Image("[0.3, 0.3, 0.3, 1]") +
                  ", {\"type\": \"Button\"}, {\"type\": \"SliderButton\", \"references\": {\"handler\": \"Handle\", "
                  "\"closeImg\": \"Off\", \"leftPos\": \"Left\", \"rightPos\": \"Right\"}}",
              "{\"name\": \"Left\", \"transform\": {\"position\": [20, 40, 0]}}, {\"name\": \"Right\", \"transform\": "
              "{\"position\": [160, 40, 0]}}," +
                  Child("Off", At(0, 0, 240, 164), Image("[0.5, 0, 0, 1]")) + "," +
                  Child("Handle", At(20, 40, 60, 60), Image("[1, 1, 1, 1]"))));
    toggle->GetComponent<SliderButton>()->SetIsOn(true);
    // 6: the long-touch button and 7: a button with the press effect.
    Place(Child("LongTouch", CellRect(6), Image("[0.8, 0.4, 0.8, 1]") + ", {\"type\": \"LongTouchButton\"}"));
    Place(Child("Pressed", CellRect(7),
                Image("[0.9, 0.9, 0.3, 1]") + ", {\"type\": \"Button\"}, {\"type\": \"UIButtonEffect\"}"));
    // 8: the stretched arrow from its shipped template, across its cell.
    engine::Node* uiArrow = Shipped("Prefab/UI/UIArrow");
    auto* stretched = uiArrow->GetComponent<UIArrow>();
    // Its points are in its parent's space: the canvas, whose origin is the middle of the screen.
    const engine::Vector3 middle{width_ / 2.0f, height_ / 2.0f, 0};
    stretched->SetStart(engine::Vector3{Cell(8).x + 10, Cell(8).y + 30, 0} - middle);
    stretched->SetEnd(engine::Vector3{Cell(8).x + 180, Cell(8).y + 120, 0} - middle);
    // 9: the drag arrow, pointing up from the image that drives it.
    engine::Node* dragArrow =
        Place(Child("Arrow", At(0, 0, 24, 10), Image("[1, 0.5, 0, 1]") + ", {\"type\": \"Arrow\"}"));
    engine::RectTransform::Of(dragArrow)->SetPivot({0.5f, 0});
    Place(Child("ArrowSource", At(Cell(9).x + 100, Cell(9).y, 40, 40),
                Image("[0.6, 0.6, 1, 1]") + ", {\"type\": \"ImageBg\"}"));
    engine::Canvas::UpdateCanvases();
    Arrow::Instance()->StartDrag({Cell(9).x + 120, Cell(9).y + 40, 0});
    Arrow::Instance()->OnDraging(120, 90);
    // 10: the model area and 11: a button under a pass-through overlay.
    Place(Child("ModelArea", CellRect(10), Image("[0.1, 0.3, 0.3, 1]") + ", {\"type\": \"ModelRotationView\"}"));
    Place(Child("Beneath", CellRect(11), Image("[0.2, 0.6, 1, 1]") + ", {\"type\": \"Button\"}"));
    Place(Child("Overlay", CellRect(11), Image("[0, 0, 0, 0]") + ", {\"type\": \"EventThroughView\"}"));
    // 12: rows made from a template by the part registry.
    engine::Node* panel = Place(Child("Panel", CellRect(12),
                                      ", {\"type\": \"UI_Prefab\", \"references\": {\"Lists.0.Node\": \".\", "
                                      "\"Lists.0.Prefab\": \"Row\"}}",
                                      "{\"name\": \"Row\", \"active\": false, \"components\": [" + At(0, 0, 240, 40) +
                                          Image("[1, 0.6, 0.6, 1]") + "]}"));
    auto* parts = panel->GetComponent<UI_Prefab>();
    for (int i = 0; i < 3; ++i) {
        engine::Node* row = parts->GetListIns(0);
        row->SetActive(true);
        engine::RectTransform::Of(row)->SetAnchoredPosition({0, 10.0f + 55.0f * static_cast<float>(i)});
    }
    Place(Child("CentreMono", CellRect(13), Image("[0.4, 0.4, 0.4, 1]") + ", {\"type\": \"UI_CenterMono\"}"));
    // 14: a long text fitted into its box; 15: a text bound to its key.
    Place(Child("Fitted", CellRect(14),
                Label("A long text that the fitter shrinks until it fits the box", 60) +
                    ", {\"type\": \"TextSizeFitter\", \"properties\": {\"minSize\": 12, \"maxSize\": 60}}"));
    Place(Child("Bound", CellRect(15),
                Label("") + ", {\"type\": \"UITextBinder\", \"properties\": {\"textID\": \"UI_Gallery\"}}"));
    // 16: a card frame by tier, 17: a greyed currency icon (the tile art's gem leaves its corners clear), 18: the
    // modal backdrop over a white cell.
    engine::Node* frameNode = Place(Child("CardFrame", CellRect(16), Image("[1, 1, 1, 1]")));
    UiFormat::SetCardFrame(3, *frameNode->GetComponent<engine::Image>());
    engine::Node* icon = Place(Child("GreyGem", CellRect(17), Image("[1, 1, 1, 1]")));
    auto* gem = icon->GetComponent<engine::Image>();
    ASSERT_NE(UiFormat::GetCurrencyIcon(CurrencyType::Gem), nullptr);
    gem->SetSprite(UiFormat::GetCurrencyIcon(CurrencyType::Gem)->Ref());
    GrayMaterial::SetGray(*gem, true);
    Place(Child("White", CellRect(18), Image("[1, 1, 1, 1]")));
    engine::Node* backdropCell = Place(Child("BackdropCell", CellRect(18), ""));
    engine::Node* backdrop = backdropCell->AddChild(AssetBundleManager::InstantiateAsset("Prefab/UI/UIModelBG"));
    backdrop->GetComponent<UIModelBG>()->InitBG(nullptr, false);  // fills its cell, fades to half

    // 19, 20: item views from their shipped template, a resource and an empty one; 21: a role view;
    // 22: the bench card's shipped template.
    for (const int cell : {19, 20}) {
        engine::Node* view = Shipped("Prefab/UI/ItemView");
        auto* rect = engine::RectTransform::Of(view);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({Cell(cell).x + 40, Cell(cell).y});
        if (cell == 19) {
            view->GetComponent<ItemView>()->Setup(BattleItemType::HP, 3, "");
        } else {
            view->GetComponent<ItemView>()->Setup(BattleItemType::None, 0, "");
        }
    }
    engine::Node* roleView =
        Place(Child("RoleView", CellRect(21),
                    ", {\"type\": \"RoleView\", \"references\": {\"iconImg\": \"Icon\", "
                    "\"nameTxt\": \"Name\", \"starsGroup\": \"Stars\"}}",
                    Child("Icon", At(70, 50, 100, 100), Image("[1, 1, 1, 1]")) + "," +
                        Child("Name", At(0, 0, 240, 40), Label("")) + "," +
                        Child("Stars", At(0, 150, 240, 14), "",
                              Child("S1", At(80, 0, 14, 14), Image("[1, 0.85, 0.2, 1]")) + "," +
                                  Child("S2", At(110, 0, 14, 14), Image("[1, 0.85, 0.2, 1]")) + "," +
                                  Child("S3", At(140, 0, 14, 14), Image("[1, 0.85, 0.2, 1]")))));
    RoleCfg thunder;
    thunder.icon = "Role/icon_ThunderCaller";
    thunder.name = "UI_Gallery";
    thunder.level = 2;
    roleView->GetComponent<RoleView>()->Setup(thunder, true);
    engine::Node* card = Shipped("Prefab/UI/Role_Card");
    engine::RectTransform::Of(card)->SetAnchoredPosition(
        {Cell(22).x + Cell(22).width / 2 - width_ / 2.0f, Cell(22).y + Cell(22).height / 2 - height_ / 2.0f});

    for (int i = 0; i < 30; ++i) RunFrame();  // starts, fades and fits settle
    frame_ = RenderFrame();
    if (const char* dir = std::getenv("QUILLFEN_SCREENSHOT_DIR")) frame_.SavePng(std::string(dir) + "/widgets.png");

    const struct {
        int cell;
        const char* what;
        int atLeast;
    } cells[] = {
        {0, "currency bar", 8000},    {1, "level bar", 1500},   {2, "tip", 800},           {3, "radar chart", 8000},
        {4, "progress bar", 5000},    {5, "switch", 20000},     {6, "long touch", 30000},  {7, "press effect", 30000},
        {8, "stretched arrow", 2000}, {9, "drag arrow", 2000},  {10, "model area", 30000}, {11, "pass-through", 30000},
        {12, "list rows", 20000},     {13, "centre", 30000},    {14, "fitted text", 800},  {15, "bound text", 500},
        {16, "card frame", 20000},    {17, "grey icon", 10000}, {18, "backdrop", 30000},
    };
    for (const auto& c : cells) EXPECT_GE(Drawn(c.cell), c.atLeast) << c.what;

    // Colours that only the widget's own work puts there.
    const Rect bar = Cell(4);
    EXPECT_GT(frame_.CountNear({bar.x + 10, bar.y + 65, 100, 30}, {0, 255, 0, 255}, 8), 2500);  // half filled
    EXPECT_EQ(frame_.CountNear({bar.x + 130, bar.y + 65, 100, 30}, {0, 255, 0, 255}, 8), 0);
    const Rect radarCell = Cell(3);
    EXPECT_GT(
        frame_.CountNear({radarCell.x + radarCell.width / 2 - 30, radarCell.y + radarCell.height / 2 - 30, 60, 60},
                         {0, 255, 255, 255}, 8),
        1000);
    EXPECT_GT(frame_.CountNear(radarCell, {255, 255, 255, 255}, 8), 100);  // the axis lines in their own colour
    const Rect arrowPath = Cell(8);
    // The head at the end point, the line (translucent) along the way.
    EXPECT_GT(frame_.CountNear({arrowPath.x + 160, arrowPath.y + 100, 40, 40}, {245, 219, 140, 255}, 12), 300);
    EXPECT_GT(frame_.CountNear({arrowPath.x + 60, arrowPath.y + 40, 80, 70}, {221, 198, 126, 255}, 12), 300);
    const Rect sw = Cell(5);
    EXPECT_GT(frame_.CountNear({sw.x + 165, sw.y + 45, 50, 50}, {255, 255, 255, 255}, 8), 2000);  // the handle, on
    EXPECT_EQ(frame_.CountNear(sw, {128, 0, 0, 255}, 8), 0);  // the off image is hidden
    const Rect arrowCell = Cell(9);
    EXPECT_GT(frame_.CountNear({arrowCell.x + 110, arrowCell.y + 60, 20, 90}, {255, 128, 0, 255}, 10), 1000);
    const Rect grey = Cell(17);
    const Rgba8 p = frame_.AtScreen(grey.x + grey.width * 0.3f, grey.y + grey.height * 0.7f);
    EXPECT_NEAR(p.r, p.g, 3);
    EXPECT_NEAR(p.g, p.b, 3);
    const Rgba8 dimmed = frame_.AtScreen(Cell(18).x + 50, Cell(18).y + 50);  // white under black at half
    EXPECT_NEAR(dimmed.r, 128, 6);
    const Rect beneath = Cell(11);
    EXPECT_GT(frame_.CountNear(beneath, {51, 153, 255, 255}, 8), 30000);  // the overlay hides nothing
    // The item views: the resource's icon on the frame; the empty one only its frame.
    // (The middle texel's colour covers only a part of a picture, as of the tile art's potion.)
    const Rgba8 hp = test::AtlasTexel("Explore", "level_icon_hp", 0.5f, 0.5f);
    EXPECT_GT(frame_.CountNear(Cell(19), hp, 10), 40);
    EXPECT_EQ(frame_.CountNear(Cell(20), hp, 10), 0);
    // The role view: two of three stars.
    EXPECT_GT(frame_.CountNear({Cell(21).x + 75, Cell(21).y + 150, 60, 14}, {255, 217, 51, 255}, 8), 300);
    EXPECT_EQ(frame_.CountNear({Cell(21).x + 140, Cell(21).y + 150, 14, 14}, {255, 217, 51, 255}, 8), 0);
    // The fitted text stays inside its box.
    const Rect fitted = Cell(14);
    EXPECT_EQ(frame_.CountDifferent({fitted.x, fitted.y - 8, fitted.width, 7}, kBlack, 24), 0);
}

}  // namespace
}  // namespace quillfen
