#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/support/UiTestScene.h"

namespace quillfen::engine {
namespace {

// A triangle chart in the graphic's colour.
class Triangle : public MeshGraphic {
public:
    int builds = 0;

protected:
    void OnPopulateMesh(UiMesh& mesh) const override {
        ++const_cast<Triangle*>(this)->builds;
        const Color32 c = Color32::From(GetColor());
        mesh.AddVert({{0, 10, 0}, c, {0, 0}});
        mesh.AddVert({{-10, -10, 0}, c, {0, 1}});
        mesh.AddVert({{10, -10, 0}, c, {1, 0}});
        mesh.AddTriangle(0, 1, 2);
    }
};

std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (const DrawItem& i : items) out.push_back(i.node->Name());
    return out;
}

TEST(DrawList, ItemsComeInDrawOrderWithGroupAlphaAndClip) {
    test::UiTestScene ui;
    Node* top = ui.AddCanvas("Top", 20);
    Node* bottom = ui.AddCanvas("Bottom", 10);
    Image* back = ui.AddImage(bottom, "Back", {400, 300}, {800, 600});
    back->SetSprite(SpriteRef::FromPath("Common/icon_coin"));
    Image* faded = ui.AddImage(top, "Faded", {100, 100});
    faded->SetColor({1, 1, 1, 0.5f});
    faded->GetNode().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* hidden = ui.AddImage(top, "Hidden", {100, 100});
    hidden->GetNode().AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    Image* view = ui.AddImage(top, "View", {400, 300}, {100, 100});
    view->GetNode().AddComponent<RectMask2D>();
    ui.AddImage(&view->GetNode(), "Row", {400, 300}, {300, 20});

    const auto items = DrawList::Collect();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Back", "Faded", "View", "Row"}));
    EXPECT_EQ(items[0].sprite.Path(), "Common/icon_coin");
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
    ASSERT_TRUE(items[3].clip.has_value());
    EXPECT_EQ(*items[3].clip, (Rect{350, 250, 100, 100}));
    EXPECT_EQ(items[3].corners[0], (Vector2{250, 290}));
    EXPECT_FALSE(items[0].clip.has_value());
}

// The groups' alpha and the masks' clip are read through the groups and masks each node keeps at hand; after
// every change of them they equal what a search of every node's components gives.
TEST(DrawList, GroupAlphaAndMaskClipFollowEveryChangeOfTheGroupsAndMasks) {
    test::UiTestScene ui;
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Image* panel = ui.AddImage(canvas, "Panel", {400, 300}, {300, 200});
    Image* row = ui.AddImage(&panel->GetNode(), "Row", {400, 300}, {200, 40});
    Image* icon = ui.AddImage(&row->GetNode(), "Icon", {380, 300}, {20, 20});
    Node& p = panel->GetNode();
    Node& r = row->GetNode();
    // The same, by a search of every node's components.
    const auto searched = [](const Node& node) {
        float alpha = 1.0f;
        for (const Node* n = &node; n; n = n->Parent()) {
            bool stop = false;
            for (const auto& c : n->Components()) {
                const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
                if (!g || g->IsDestroyed() || !g->Enabled()) continue;
                alpha *= g->Alpha();
                stop = stop || g->IgnoreParentGroups();
            }
            if (stop) break;
        }
        std::optional<Rect> clip;
        for (const Node* n = &node; n; n = n->Parent()) {
            const RectMask2D* mask = nullptr;  // the node's first live mask
            for (const auto& c : n->Components()) {
                mask = c->IsDestroyed() ? nullptr : dynamic_cast<const RectMask2D*>(c.get());
                if (mask) break;
            }
            if (!mask || !mask->Enabled()) continue;
            clip = clip ? Rect::Intersect(*clip, mask->ScreenRect()) : mask->ScreenRect();
        }
        return std::pair{alpha, clip};
    };
    CanvasGroup* first = nullptr;
    CanvasGroup* second = nullptr;
    RectMask2D* mask = nullptr;
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"none", [] {}},
        {"a group on the panel", [&] { (first = p.AddComponent<CanvasGroup>())->SetAlpha(0.5f); }},
        {"a second group on the panel", [&] { (second = p.AddComponent<CanvasGroup>())->SetAlpha(0.8f); }},
        {"the first group disabled", [&] { first->SetEnabled(false); }},
        {"the first group destroyed", [&] { p.DestroyComponent(first); }},
        {"a group on the row that ignores its parents",
         [&] {
             auto* g = r.AddComponent<CanvasGroup>();
             g->SetAlpha(0.25f);
             g->SetIgnoreParentGroups(true);
         }},
        {"a mask on the panel", [&] { mask = p.AddComponent<RectMask2D>(); }},
        {"a mask on the row too", [&] { r.AddComponent<RectMask2D>(); }},
        {"the panel's mask disabled", [&] { mask->SetEnabled(false); }},
        {"the panel's mask destroyed", [&] { p.DestroyComponent(mask); }},
        {"the second group destroyed", [&] { p.DestroyComponent(second); }},
    };
    for (const auto& step : steps) {
        step.change();
        ui.Update();
        for (const Node* n : {&p, &r, &icon->GetNode()}) {
            const auto [alpha, clip] = searched(*n);
            EXPECT_EQ(CanvasGroup::AlphaAt(*n), alpha) << step.what << " at " << n->Name();
            EXPECT_EQ(Graphic::ClipRectAt(*n), clip) << step.what << " at " << n->Name();
        }
    }
}

TEST(DrawList, CarriesTextLinesAndCustomMeshes) {
    test::UiTestScene ui;
    Node* canvas = ui.AddCanvas("Canvas", 0);
    Image* box = ui.AddImage(canvas, "Box", {400, 300}, {200, 100});
    Text* text = box->GetNode().CreateChild("Label")->AddComponent<Text>();
    text->SetText("<color=#00ff00>Lv.</color>3");
    text->SetAlignment(TextAnchor::MiddleCenter);
    Node* chart = canvas->CreateChild("Chart");
    auto* tri = chart->AddComponent<Triangle>();

    auto items = DrawList::Collect();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].kind, DrawKind::Text);
    ASSERT_EQ(items[1].lines.size(), 1u);
    EXPECT_EQ(items[1].lines[0].runs.size(), 2u);
    EXPECT_EQ(items[2].kind, DrawKind::Mesh);
    EXPECT_EQ(items[2].mesh.TriangleCount(), 1);
    EXPECT_EQ(items[2].mesh.Vertices()[0].color, (Color32{255, 255, 255, 255}));

    items = DrawList::Collect();
    EXPECT_EQ(tri->builds, 1) << "an unchanged mesh is not rebuilt";
    tri->SetColor(Color::Red());
    items = DrawList::Collect();
    EXPECT_EQ(tri->builds, 2);
    EXPECT_EQ(items[2].mesh.Vertices()[0].color, (Color32{255, 0, 0, 255}));
    // The tint is in the vertices already: the item adds only the groups' alpha, not the tint again.
    EXPECT_EQ(items[2].color, (Color{1, 1, 1, 1}));
    chart->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    items = DrawList::Collect();
    EXPECT_EQ(items[2].color, (Color{1, 1, 1, 0.5f}));
}

}  // namespace
}  // namespace quillfen::engine

namespace quillfen::engine {
namespace {

TEST(UiClone, CopiedItemKeepsOneRectTransformWithItsSettings) {
    auto item = Node::Create("Item");
    item->AddComponent<Image>()->SetSprite({"Common", "icon_gem"});
    item->GetComponent<Image>()->GetRectTransform().SetSizeDelta({64, 32});
    Text* label = item->CreateChild("Label")->AddComponent<Text>();
    label->SetText("x3");
    auto copy = item->Clone();
    EXPECT_EQ(copy->GetComponents<RectTransform>().size(), 1u);
    EXPECT_EQ(copy->GetComponent<RectTransform>()->SizeDelta(), (Vector2{64, 32}));
    EXPECT_EQ(copy->GetComponent<Image>()->Sprite().name, "icon_gem");
    EXPECT_EQ(copy->Find("Label")->GetComponent<Text>()->GetText(), "x3");
}

}  // namespace
}  // namespace quillfen::engine

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/support/PointerDriver.h"

namespace quillfen::engine {
namespace {

TEST(UiLifetime, ADroppedFreeStandingCanvasLeavesNoStaleEntry) {
    test::UiTestScene ui;
    {
        auto loose = Node::Create("Loose");
        loose->AddComponent<Canvas>();
        loose->AddComponent<GraphicRaycaster>();
        loose->CreateChild("Image")->AddComponent<Image>();
        EXPECT_EQ(Canvas::ActiveCanvases().size(), 1u);
    }
    EXPECT_TRUE(Canvas::ActiveCanvases().empty());
    test::PointerDriver pointer;
    pointer.Click({10, 10});
    EXPECT_TRUE(DrawList::Collect().empty());
}

}  // namespace
}  // namespace quillfen::engine
