/*
 * Checks what DrawList::Collect and the canvas walk give as a scene changes: which graphics are
 * drawn, in what order, and with what colour, clip, text, mesh and geometry. Several tests run a
 * table of steps on one scene, each step building on those before it, so their order matters.
 * After a step the result is compared with a fixed list or with a plain search or computation made
 * afresh, such as SearchGraphics or FromTheChain. The last tests cover copying a node and dropping
 * a canvas that was not put in a scene.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestScene.h"

namespace quillfen::engine {
namespace {

// A triangle chart in the graphic's colour.
class Triangle : public MeshGraphic {
public:
    int builds = 0;

protected:
    void OnPopulateMesh(UiMesh& mesh) const override {
        // Counting the builds lets a test tell a kept mesh from a rebuilt one. The method is
        // const, so the count goes through a const_cast, which is legal because the component
        // itself is not a const object.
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

// A locked button looks locked: its face and everything on it take the toolkit's disabled tint, and only while
// it is locked. A locked slider is a meter, and a lock by a canvas group (a screen fading in) dims nothing.
TEST(DrawList, ALockedButtonAndWhatIsOnItAreDrawnDimmed) {
    test::UiTestScene ui;
    Node* canvas = ui.AddCanvas("Canvas", 0);
    // The images are left white, so the drawn colour shows the tint directly: 1.0 means that none
    // was applied.
    Image* face = ui.AddImage(canvas, "Face", {100, 100});
    auto* button = face->GetNode().AddComponent<Button>();
    ui.AddImage(&face->GetNode(), "Label", {100, 100});
    Image* bar = ui.AddImage(canvas, "Bar", {300, 100});
    bar->GetNode().AddComponent<Slider>()->SetInteractable(false);
    Image* grouped = ui.AddImage(canvas, "Grouped", {500, 100});
    grouped->GetNode().AddComponent<Button>();
    // Only the button's own flag dims it. A lock through a group leaves that flag on, so Grouped
    // keeps 1.0 although the group locks it.
    grouped->GetNode().AddComponent<CanvasGroup>()->SetInteractable(false);

    const auto colorOf = [](const std::vector<DrawItem>& items, const std::string& name) {
        for (const DrawItem& i : items) {
            if (i.node->Name() == name) return i.color;
        }
        return Color::Clear();
    };
    const Color tint = Selectable::DisabledTint;
    button->SetInteractable(false);
    auto items = DrawList::Collect();
    for (const char* name : {"Face", "Label"}) {
        EXPECT_FLOAT_EQ(colorOf(items, name).r, tint.r) << name;
        EXPECT_FLOAT_EQ(colorOf(items, name).a, tint.a) << name;
    }
    EXPECT_FLOAT_EQ(colorOf(items, "Bar").r, 1.0f);
    EXPECT_FLOAT_EQ(colorOf(items, "Grouped").r, 1.0f);

    button->SetInteractable(true);
    items = DrawList::Collect();
    EXPECT_FLOAT_EQ(colorOf(items, "Face").r, 1.0f);
    EXPECT_FLOAT_EQ(colorOf(items, "Label").a, 1.0f);
}

TEST(DrawList, ItemsComeInDrawOrderWithGroupAlphaAndClip) {
    test::UiTestScene ui;
    Node* top = ui.AddCanvas("Top", 20);
    Node* bottom = ui.AddCanvas("Bottom", 10);
    Image* back = ui.AddImage(bottom, "Back", {400, 300}, {800, 600});
    back->SetSprite(SpriteRef::FromPath("Common/icon_coin"));
    Image* faded = ui.AddImage(top, "Faded", {100, 100});
    faded->SetColor({1, 1, 1, 0.5f});
    // 0.5 from the colour times 0.5 from the group gives the 0.25 expected below.
    faded->GetNode().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* hidden = ui.AddImage(top, "Hidden", {100, 100});
    // A group alpha of 0 leaves the graphic out of the list altogether, so View is item 2 and Row
    // is item 3.
    hidden->GetNode().AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    Image* view = ui.AddImage(top, "View", {400, 300}, {100, 100});
    view->GetNode().AddComponent<RectMask2D>();
    ui.AddImage(&view->GetNode(), "Row", {400, 300}, {300, 20});

    const auto items = DrawList::Collect();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Back", "Faded", "View", "Row"}));
    EXPECT_EQ(items[0].sprite.Path(), "Common/icon_coin");
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25f);
    ASSERT_TRUE(items[3].clip.has_value());
    // The clip is the mask's rectangle: 400 - 50 and 300 - 50, with a size of 100. It is only
    // carried along, so the row's corners stay uncut, the first at 400 - 150 = 250 and 300 - 10 =
    // 290.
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
                // Sets a flag rather than leaving the loop, so the other groups on this same node
                // still count and only the nodes above are cut off.
                stop = stop || g->IgnoreParentGroups();
            }
            if (stop) break;
        }
        std::optional<Rect> clip;
        // The clip has its own walk right to the top: a group that ignores its parents ends the
        // alpha, not the masks.
        for (const Node* n = &node; n; n = n->Parent()) {
            const RectMask2D* mask = nullptr;  // the node's first live mask
            for (const auto& c : n->Components()) {
                mask = c->IsDestroyed() ? nullptr : dynamic_cast<const RectMask2D*>(c.get());
                if (mask) break;
            }
            // Only the first live mask of a node counts. If it is disabled, the node clips nothing
            // and the walk goes on.
            if (!mask || !mask->Enabled()) continue;
            // The first mask found is the clip itself, and each one further up can only narrow it.
            // With no mask the optional stays empty, which is not the same as an empty rectangle.
            clip = clip ? Rect::Intersect(*clip, mask->ScreenRect()) : mask->ScreenRect();
        }
        return std::pair{alpha, clip};
    };
    // Set by the steps that add the components and used by later ones. The lambdas capture these
    // pointers by reference, so they see the values assigned along the way.
    CanvasGroup* first = nullptr;
    CanvasGroup* second = nullptr;
    RectMask2D* mask = nullptr;
    // On the panel the alpha goes from 1 to 0.5, then to 0.5 * 0.8 = 0.4, and to 0.8 once the
    // first group is disabled; destroying that group changes nothing more.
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
             // From here on the row and the icon have 0.25 whatever the panel's groups hold, while
             // the panel itself keeps 0.8 until its second group is destroyed.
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
            // The comparison is exact, so the kept groups must multiply to the same float as the
            // search does, rounding included.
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
    // The tags split the text into two runs, the coloured Lv. and the plain 3, on a single line.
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

// Sorting canvases draw by their order, and those of one order in the order of the hierarchy (sibling indices
// from the top of the scene down), after every move of a canvas or change of an order.
TEST(DrawList, SortingCanvasesComeByOrderThenByTheirPlaceInTheHierarchy) {
    test::UiTestScene ui;
    Node* a = ui.AddCanvas("A", 0);
    Node* b = ui.AddCanvas("B", 0);
    ui.AddCanvas("C", -1);
    Node* n1 = ui.AddNestedCanvas(a, "N1", 0);
    Node* n2 = ui.AddNestedCanvas(b->CreateChild("X"), "N2", 0);
    // Without sorting of its own a nested canvas is drawn as part of A, so Inline must not appear
    // in any list below.
    ui.AddNestedCanvas(a, "Inline", 0)->GetComponent<Canvas>()->SetOverrideSorting(false);
    const auto order = [] {
        std::vector<std::string> out;
        for (const Canvas* c : Canvas::SortingRootsInDrawOrder()) out.push_back(c->GetNode().Name());
        return out;
    };
    // No frame is run between a change and its check, so the order must be right at the very next
    // call. Once B is the first root, N2 in its branch comes before C, the last root, when both
    // have order -1. Moving N1 past Inline and putting Y before X change sibling indices but not
    // the result.
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> want;
    } steps[] = {
        {"as built", [] {}, {"C", "A", "N1", "B", "N2"}},
        {"B put first among the roots", [&] { b->SetAsFirstSibling(); }, {"C", "B", "N2", "A", "N1"}},
        {"N2 down to C's order", [&] { n2->GetComponent<Canvas>()->SetSortingOrder(-1); }, {"N2", "C", "B", "A", "N1"}},
        {"N1 put after the inline canvas", [&] { n1->SetSiblingIndex(5); }, {"N2", "C", "B", "A", "N1"}},
        {"a sibling of N2 put before its branch",
         [&] { b->CreateChild("Y")->SetAsFirstSibling(); }, {"N2", "C", "B", "A", "N1"}},
        {"N2 moved under A, before N1",
         [&] {
             // N2 becomes the first child of A and goes back to order 0. C stays in front with -1,
             // and B, A, N2 and N1 follow by their place.
             n2->SetParent(a);
             n2->SetAsFirstSibling();
             n2->GetComponent<Canvas>()->SetSortingOrder(0);
         },
         {"C", "B", "A", "N2", "N1"}},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(order(), step.want) << step.what;
    }
}

// A graphic whose part of the item cannot be filled.
class Broken : public Image {
protected:
    void FillDrawItem(DrawItem&) const override { throw std::runtime_error("no sprite sheet"); }
};

TEST(DrawList, AGraphicThatThrowsIsLeftOutAndTheRestDrawn) {
    test::UiTestScene ui;
    Node* canvas = ui.AddCanvas("Canvas", 0);
    ui.AddImage(canvas, "Before", {100, 100})->SetSprite(SpriteRef::FromPath("Common/icon_coin"));
    // Sits between two good images, to show that the failure neither ends the walk nor leaves a
    // half-filled item in the list.
    canvas->CreateChild("Broken")->AddComponent<Broken>();
    ui.AddImage(canvas, "After", {200, 100})->SetSprite(SpriteRef::FromPath("Common/icon_gem"));
    test::LogCapture logs;
    const auto items = DrawList::Collect();
    EXPECT_EQ(Names(items), (std::vector<std::string>{"Before", "After"}));
    EXPECT_EQ(items[1].sprite.Path(), "Common/icon_gem");
    EXPECT_EQ(items[1].corners[0], (Vector2{150, 50}));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "draw item of Canvas/Broken threw: no sprite sheet"));
}

// The graphics of a sorting canvas and below it, by a search of every active node's components.
void SearchGraphics(const Node& n, const Canvas& canvas, bool isStart, std::vector<std::string>& out) {
    // Ends the whole branch, not just this node. Below the start ActiveSelf is enough, because an
    // inactive parent has already stopped the walk.
    if (n.IsDestroyed() || !n.ActiveSelf()) return;
    // The start node is a sorting canvas itself and would be turned away by the check that
    // follows.
    if (!isStart) {
        const Canvas* nested = nullptr;  // the node's first live canvas
        for (const auto& c : n.Components()) {
            nested = c->IsDestroyed() ? nullptr : dynamic_cast<const Canvas*>(c.get());
            if (nested) break;
        }
        // A nested sorting canvas is searched as a start of its own, so going on here would list
        // its graphics twice. One that is disabled or has no sorting of its own is walked through,
        // and its graphics count for the outer canvas.
        if (nested && nested->Enabled() && nested->IsSortingRoot()) return;
    }
    for (const auto& c : n.Components()) {
        // A node may carry several graphics; they are listed in component order, ahead of those of
        // its children.
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && !g->IsDestroyed() && g->Enabled()) out.push_back(n.Name() + "@" + canvas.GetNode().Name());
    }
    for (const auto& child : n.Children()) SearchGraphics(*child, canvas, false, out);
}

std::vector<std::string> Listed(const std::vector<Canvas::GraphicEntry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.graphic->GetNode().Name() + "@" + e.canvas->GetNode().Name());
    return out;
}

// The draw order's walk goes only down paths its counts say lead to a graphic and finds a node's graphics by
// their slot; after every change of what is drawn it lists what a search of every node finds, in the same
// order, and the draw list carries the same graphics.
TEST(DrawList, TheGraphicsListedFollowEveryChangeAndEqualASearchOfEveryNode) {
    test::UiTestScene ui;
    Node* hud = ui.AddCanvas("Hud", 0);
    Node* top = ui.AddCanvas("Top", 5);
    // The bare branch comes first: what it holds while inactive must not hide the panel's graphics.
    Node* bare = hud->CreateChild("Bare");
    Node* deep = bare->CreateChild("A")->CreateChild("B");
    Node* panel = hud->CreateChild("Panel");
    panel->AddComponent<RectTransform>();
    Image* icon = ui.AddImage(panel, "Icon", {100, 100});
    ui.AddImage(panel, "Frame", {120, 100});
    ui.AddImage(top, "Banner", {400, 500});
    // Set by the step that adds the popup, so the steps that use it must come later. Likewise the
    // last use of icon and popup must come before the steps that destroy their nodes.
    Node* popup = nullptr;
    Node::Ptr copy;
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"as built", [] {}},
        {"a graphic disabled", [&] { icon->SetEnabled(false); }},
        {"enabled again", [&] { icon->SetEnabled(true); }},
        {"a text on a bare node deep down", [&] { deep->AddComponent<Text>()->SetText("x"); }},
        {"a second graphic on that node", [&] { deep->AddComponent<Image>(); }},
        {"its ancestor deactivated", [&] { bare->SetActive(false); }},
        {"activated again", [&] { bare->SetActive(true); }},
        {"the deep node moved under the other canvas", [&] { deep->SetParent(top); }},
        {"moved back under an inactive node",
         [&] {
             bare->SetActive(false);
             // The branch is already inactive when the node arrives, so the move alone must take
             // its graphics off the list.
             deep->SetParent(bare);
         }},
        {"its text destroyed and the node shown",
         [&] {
             // The flush removes the text before the branch is shown again; the image added to the
             // same node earlier is then its only graphic.
             deep->DestroyComponent(deep->GetComponent<Text>());
             DestroyQueue::Flush();
             bare->SetActive(true);
         }},
        {"a nested canvas with its own order", [&] {
             // Popup sorts at 10, over Top's 5, so its Dialog comes after Banner although the
             // popup sits inside Hud.
             popup = ui.AddNestedCanvas(panel, "Popup", 10);
             ui.AddImage(popup, "Dialog", {400, 300});
         }},
        {"a nested canvas drawn with its parent's",
         [&] {
             Node* inline_ = ui.AddNestedCanvas(panel, "Inline", 0);
             inline_->GetComponent<Canvas>()->SetOverrideSorting(false);
             ui.AddImage(inline_, "Row", {400, 300});
         }},
        {"the popup's own order turned off", [&] { popup->GetComponent<Canvas>()->SetOverrideSorting(false); }},
        {"the popup's canvas disabled", [&] { popup->GetComponent<Canvas>()->SetEnabled(false); }},
        {"the panel copied under the top canvas", [&] { copy = Node::Ptr(top->AddChild(panel->Clone())->shared_from_this()); }},
        {"the icon put last among its siblings", [&] { icon->GetNode().SetAsLastSibling(); }},
        {"the icon's node marked for destruction", [&] { icon->GetNode().Destroy(); }},
        {"and gone", [&] { DestroyQueue::Flush(); }},
        {"the panel destroyed at once", [&] { panel->DestroyImmediate(); }},
    };
    for (const auto& step : steps) {
        step.change();
        ui.Update();
        std::vector<std::string> searched;
        for (Canvas* c : Canvas::SortingRootsInDrawOrder()) SearchGraphics(c->GetNode(), *c, true, searched);
        const auto listed = Canvas::GraphicsInDrawOrder();
        EXPECT_EQ(Listed(listed), searched) << step.what;
        // The depth counts on across the canvases and does not start again at 0 for each.
        for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i].depth, static_cast<int>(i));
        std::vector<Canvas::GraphicEntry> graphics;
        std::vector<Canvas::WalkedNode> walked;
        std::vector<int> graphicAt;
        // This overload also gives the nodes it walked and, for each graphic, the index of its
        // node among them.
        Canvas::GraphicsInDrawOrder(graphics, walked, graphicAt);
        EXPECT_EQ(Listed(graphics), searched) << step.what;
        ASSERT_EQ(graphicAt.size(), graphics.size());
        for (std::size_t i = 0; i < graphics.size(); ++i) {
            // Each graphic's walked chain is its node and every node above it, up to the top of its scene.
            const Node* n = &graphics[i].graphic->GetNode();
            // Each entry names the one above it by index, and a negative index ends the chain. For
            // Icon in Hud the steps are Icon, Panel and Hud, and n must then be null: a chain cut
            // short would leave it set.
            for (int at = graphicAt[i]; at >= 0; at = walked[static_cast<std::size_t>(at)].above) {
                ASSERT_EQ(walked[static_cast<std::size_t>(at)].node, n) << step.what;
                n = n->Parent();
            }
            EXPECT_EQ(n, nullptr) << step.what;
        }
        const auto items = DrawList::Collect();
        std::vector<std::string> drawn;
        for (const DrawItem& item : items) drawn.push_back(item.node->Name());
        std::vector<std::string> names;
        for (const auto& e : listed) names.push_back(e.graphic->GetNode().Name());
        // No group here fades anything to 0, so nothing that is listed may be missing from the
        // draw list, and the two must match name for name.
        EXPECT_EQ(drawn, names) << step.what;
    }
}

// A draw item's geometry as worked out from the node's transform, each point through the whole parent chain.
struct ChainGeometry {
    Vector2 origin, axisX, axisY;
    std::array<Vector2, 4> corners;
};
ChainGeometry FromTheChain(const Image& g) {
    const Node& n = g.GetNode();
    // Subtracting the transformed origin drops the position and keeps the turns and scales. For
    // example, an unturned image whose only scale is a parent's 1.5 by 0.75 gets the axes (1.5, 0)
    // and (0, 0.75).
    const Vector3 o = n.TransformPoint({0, 0, 0});
    const Vector3 x = n.TransformPoint({1, 0, 0});
    const Vector3 y = n.TransformPoint({0, 1, 0});
    ChainGeometry out{{o.x, o.y}, {x.x - o.x, x.y - o.y}, {y.x - o.x, y.y - o.y}, {}};
    const auto c = g.GetRectTransform().GetWorldCorners();
    for (std::size_t i = 0; i < 4; ++i) out.corners[i] = {c[i].x, c[i].y};
    return out;
}

// The items' origin, axes and corners are worked out once for each node from the turns and scales above it
// and the node's kept position; they equal what each point taken through the whole chain gives, but for
// rounding, through scaled, turned and moved nodes, and above a canvas too. Alpha and clip come from the
// groups and masks above it.
TEST(DrawList, GeometryWorkedOutOnceForEachNodeEqualsThePointsTakenThroughTheChain) {
    test::UiTestScene ui;
    Node* screen = ui.GetScene().CreateRoot("Screen");
    // This group sits above the canvas and must still count: with the one on Inner it makes 0.5 *
    // 0.5 = 0.25.
    screen->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Node* canvas = screen->CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
    ui.Update();
    Node* panel = canvas->CreateChild("Panel");
    panel->AddComponent<RectTransform>()->SetSizeDelta({300, 200});
    // The panel has a mask but no graphic, so it adds a clip and no item, and the list holds
    // three.
    panel->AddComponent<RectMask2D>();
    Image* flat = ui.AddImage(panel, "Flat", {400, 300}, {50, 20});
    Image* turned = ui.AddImage(panel, "Turned", {380, 310}, {40, 30});
    Image* inner = ui.AddImage(&turned->GetNode(), "Inner", {390, 300}, {10, 12});
    inner->GetNode().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"as built", [] {}},
        {"the panel scaled", [&] { panel->SetLocalScale({1.5f, 0.75f, 1.0f}); }},
        {"a node turned about z", [&] { turned->GetNode().SetLocalEulerAngles({0, 0, 30}); }},
        {"its child turned and scaled unevenly",
         [&] {
             // Turned by 30 under the panel's uneven scale, the parent's axes are no longer at
             // right angles: about (1.30, 0.38) and (-0.75, 0.65). The child's turn and scale come
             // on top, so a single angle with a scale for each axis could not describe the result.
             inner->GetNode().SetLocalEulerAngles({0, 0, -75});
             inner->GetNode().SetLocalScale({2.0f, 0.5f, 1.0f});
         }},
        {"the panel turned about x", [&] { panel->SetLocalEulerAngles({20, 0, 0}); }},
        {"a node moved from outside its rectangle",
         [&] { flat->GetNode().SetLocalPosition({13.25f, -7.5f, 4.0f}); }},
        {"the screen above the canvas moved", [&] { screen->SetLocalPosition({10, 20, 0}); }},
    };
    for (const auto& step : steps) {
        step.change();
        // Collected straight after the change, with no frame in between, so any kept geometry must
        // already be up to date.
        const auto items = DrawList::Collect();
        ASSERT_EQ(items.size(), 3u) << step.what;
        const Image* images[] = {flat, turned, inner};
        for (std::size_t i = 0; i < 3; ++i) {
            const ChainGeometry want = FromTheChain(*images[i]);
            const DrawItem& got = items[i];
            const auto near = [&](Vector2 a, Vector2 b, const char* part) {
                EXPECT_NEAR(a.x, b.x, 1e-3f) << step.what << ": " << part << " of " << got.node->Name();
                EXPECT_NEAR(a.y, b.y, 1e-3f) << step.what << ": " << part << " of " << got.node->Name();
            };
            // The origin is the same steps as the chain's.
            EXPECT_EQ(got.origin, want.origin) << step.what;
            near(got.axisX, want.axisX, "x axis");
            near(got.axisY, want.axisY, "y axis");
            for (std::size_t c = 0; c < 4; ++c) near(got.corners[c], want.corners[c], "corner");
            EXPECT_EQ(got.color.a, CanvasGroup::AlphaAt(images[i]->GetNode())) << step.what;
            EXPECT_EQ(got.clip, Graphic::ClipRectAt(images[i]->GetNode())) << step.what;
        }
        EXPECT_EQ(items[2].color.a, 0.25f);
    }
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
    // The Image brought a RectTransform with it when it was added. A copy that made one for its
    // Image and then another for the copied component would hold two.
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
        // The node is not put in the scene, so this pointer is what keeps it alive, and leaving
        // the block destroys it with its components.
        auto loose = Node::Create("Loose");
        loose->AddComponent<Canvas>();
        loose->AddComponent<GraphicRaycaster>();
        loose->CreateChild("Image")->AddComponent<Image>();
        // No canvas was added to ui, so the one counted is the loose one: a canvas is listed even
        // outside a scene.
        EXPECT_EQ(Canvas::ActiveCanvases().size(), 1u);
    }
    EXPECT_TRUE(Canvas::ActiveCanvases().empty());
    test::PointerDriver pointer;
    // The click and the collect would each run into an entry left behind by the destroyed canvas
    // or its raycaster.
    pointer.Click({10, 10});
    EXPECT_TRUE(DrawList::Collect().empty());
}

}  // namespace
}  // namespace quillfen::engine
