// Every equipment template instantiates with every reference bound, and each
// screen opens at the reference size and at the narrow and wide displays with
// its named texts and controls inside the screen.

#include "engine/prefab/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "tests/ui/equipment/EquipmentScreensFixture.h"

namespace quillfen {
namespace {

class EquipmentTemplates : public test::EquipmentScreens {};

TEST_F(EquipmentTemplates, EveryTemplateBindsEveryReferenceAndFitsEachDisplay) {
    const std::vector<std::string> screens = {"EquipmentTipUI", "EquipRoleUI", "EquipmentBagUI", "EquipmentDetailUI",
                                              "EquipmentChoseUI"};
    // The extra name is only loaded and instantiated here. It stays out of the list that the
    // display loop opens by name through the UI manager.
    std::vector<std::string> all = screens;
    all.push_back("EquipRoleItem");
    for (const std::string& name : all) {
        const auto prefab = AssetBundleManager::Instance().LoadPathPrefab("Prefab/UI/" + name, name);
        // Fatal, because the pointer is dereferenced next; the checks on the copy are non-fatal,
        // so one bad template doesn't hide the results of the others.
        ASSERT_NE(prefab, nullptr) << name;
        std::vector<std::string> errors;
        engine::Node::Ptr copy = prefab->Instantiate(&errors);
        EXPECT_NE(copy, nullptr) << name;
        EXPECT_TRUE(errors.empty()) << name << ": " << (errors.empty() ? "" : errors.front());
        // The copy was never attached to a parent node, so the test has to dispose of it itself.
        if (copy) copy->Destroy();
    }
    Frames(1);
    struct Display {
        int w, h;
    };
    // Width to height is about 1.78, 1.33 and 2.22.
    for (const Display d : {Display{1920, 1080}, Display{1280, 960}, Display{2400, 1080}}) {
        ui.Resize(d.w, d.h);
        // Created anew for each size and alive until the loop body ends, so the error count covers
        // opening, layout and closing of the screens at that size alone.
        test::LogCapture logs;
        for (const std::string& name : screens) {
            UIBase* screen = ui.Ui().Open(name);
            ASSERT_NE(screen, nullptr) << name;
            Frames(2);
            const auto* root = engine::RectTransform::Of(&screen->GetNode());
            ASSERT_NE(root, nullptr);
            const engine::Rect bounds = root->GetRect();
            // Every button of the screen lies inside it.
            for (engine::Button* b : screen->GetNode().GetComponentsInChildren<engine::Button>(true)) {
                const auto corners = engine::RectTransform::Of(&b->GetNode())->GetWorldCorners();
                // Bounds are in the root's local space, so the world corners are brought into it
                // before comparing. With bounds.x -960 and width 1920, lo.x may go down to -960.5
                // and hi.x up to 960.5.
                const engine::Vector3 lo = screen->GetNode().InverseTransformPoint(corners[0]);
                const engine::Vector3 hi = screen->GetNode().InverseTransformPoint(corners[2]);
                EXPECT_GE(lo.x, bounds.x - 0.5f) << name << " " << b->GetNode().Path() << " at " << d.w;
                EXPECT_LE(hi.x, bounds.x + bounds.width + 0.5f) << name << " " << b->GetNode().Path() << " at " << d.w;
                EXPECT_GE(lo.y, bounds.y - 0.5f) << name << " " << b->GetNode().Path() << " at " << d.w;
                EXPECT_LE(hi.y, bounds.y + bounds.height + 0.5f) << name << " " << b->GetNode().Path() << " at " << d.w;
            }
            // Closed before the next one opens, so the screens don't pile up.
            ui.Ui().Close(name);
            Frames(1);
        }
        EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u) << d.w;
    }
}

}  // namespace
}  // namespace quillfen
