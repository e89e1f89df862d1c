/*
 * Pairs the type names that debug templates use with factories that build the components from a
 * template's properties. The shared widgets and the two debug screens go through their own
 * registrars, while the test scene components go through a local helper that leaves a taken name
 * alone.
 */
#include "ui/debug/DebugPrefabTypes.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/physics/BoxCollider2D.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/ui/InputField.h"
#include "ui/debug/BattleDebugUI.h"
#include "ui/debug/DebugUI.h"
#include "ui/debug/DeveloperTestScripts.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/widgets/WidgetPrefabTypes.h"

namespace quillfen {

void DebugPrefabTypes::Register() {
    WidgetPrefabTypes::Register();
    UIFrameworkPrefabTypes::RegisterScreen<BattleDebugUI>();
    UIFrameworkPrefabTypes::RegisterScreen<DebugUI>();
    // The developers' test scene components.
    const auto add = [](std::string_view name, engine::PrefabRegistry::Factory factory) {
        // The first factory under a name stays, so a repeated call adds nothing, and a
        // BoxCollider2D registered elsewhere earlier is kept.
        if (!engine::PrefabRegistry::IsRegistered(name)) engine::PrefabRegistry::Register(std::string(name), factory);
    };
    add(DragTest::ClassName, [](const engine::PrefabProperties&) { return std::make_shared<DragTest>(); });
    // The drag test hears 2D trigger contacts through a 2D collider on its object.
    add("BoxCollider2D", [](const engine::PrefabProperties& p) {
        // With no properties given this is a 1 by 1 solid collider; a template has to set
        // isTrigger to make it a trigger.
        return std::make_shared<engine::BoxCollider2D>(p.GetVector2("size", {1.0f, 1.0f}), p.GetVector2("offset", {}),
                                                       p.GetBool("isTrigger", false));
    });
    add(NavTest::ClassName, [](const engine::PrefabProperties& p) {
        // A template that sets none of these gets an object that neither moves nor turns, even
        // with a target bound.
        auto nav = std::make_shared<NavTest>();
        nav->speed = p.GetFloat("speed", 0.0f);
        nav->rotaSpeed = p.GetFloat("rotaSpeed", 0.0f);
        nav->rotaPow = p.GetFloat("rotaPow", 0.0f);
        return nav;
    });
    add(TestModle::ClassName, [](const engine::PrefabProperties& p) {
        auto model = std::make_shared<TestModle>();
        model->test1 = p.GetVector3("test1", {});
        return model;
    });
    add(TestMovePull::ClassName, [](const engine::PrefabProperties& p) {
        auto mover = std::make_shared<TestMovePull>();
        mover->direct = p.GetVector3("direct", {});
        return mover;
    });
}

}  // namespace quillfen
