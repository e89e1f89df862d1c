// UIBase: the screen component on the root object of every screen template
// ("Prefab/UI/" + the screen's class name). The UI manager creates screens,
// gives them ids, stacks them on their layer and sets their sorting order;
// each screen class overrides the three hooks it needs and declares its own
// `ClassName` (the name the manager opens it by) and TypeName.
//
// The node owns the screen; the manager keeps checked references to it.
// Fields marked serialised come from the template's properties, read by
// ReadProperties when the prefab registry makes the component.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefab/PrefabBindable.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIStackLevel.h"
#include "ui/framework/UIWindowType.h"

namespace quillfen {

class DevicePlatform;
class UIManager;

class UIBase : public engine::Component, public engine::PrefabBindable {
public:
    static constexpr std::string_view ClassName = "UIBase";

    std::string_view TypeName() const override { return ClassName; }

    // Serialised: the id the manager gave (0 in the template), the layer, the
    // window type, how far screens above are pushed back along z, and whether
    // the common open sound is left out.
    std::uint32_t ID = 0;
    UIStackLevel UIStack = UIStackLevel::StackNormal;
    UIWindowType UIType = UIWindowType::TypeNormal;
    float zDeep = 0.0f;
    bool noSoundOnOpen = false;
    // Canvas units at the top of the window that a modal screen's backdrop leaves free and undimmed: a screen
    // opened over the explore map keeps the map's header (the run's counters) in sight.
    float backdropTop = 0.0f;

    // Reads the six serialised fields ("UIStack" and "UIType" as the enum's
    // value names or numbers, "zDeep", "noSoundOnOpen", "backdropTop").
    void ReadProperties(const engine::PrefabProperties& properties);

    // The creation hook: once, right after the template is copied and before
    // the manager does anything else with it. Overrides call the base first.
    virtual void OnCreated();
    // Once for each creation, after the screen is registered and placed.
    virtual void OnOpen() {}
    // Once when the screen is closed, close-all included.
    virtual void OnClose() {}

    // Screens without references of their own take none.
    void BindReferences(engine::PrefabReferences& /*references*/) override {}

    // The direct child "Frame", or null when the template has none.
    engine::Node* Frame() const { return frame_.Get(); }
    // The order of the screen's own canvas; 0 until it is first assigned.
    int SortingOrder() const;
    // Moves the screen's canvases (keeping nested offsets) and effect points to the order.
    void SetSortingOrder(int value);

    // Closes whichever screen of this class is open with the manager that made this one.
    void Close();

    // Set by the manager that creates the screen, with the name it opened it by.
    void SetManager(UIManager* manager, std::string name) {
        manager_ = manager;
        screenName_ = std::move(name);
    }
    UIManager* Manager() const { return manager_; }
    // The device the screen runs on: its manager's (the current manager's for a screen made without one).
    const DevicePlatform& Platform() const;
    // The name the screen was opened by (its class name).
    const std::string& ScreenName() const { return screenName_; }
    // The creation hook, run once however often it is asked for.
    void RunCreated();

private:
    void InitCanvases();

    engine::NodeHandle frame_;
    std::vector<engine::ComponentRef<engine::Component>> effectPoints_;
    engine::ComponentRef<engine::Canvas> canvas_;
    std::vector<engine::ComponentRef<engine::Canvas>> childCanvases_;
    bool canvasesReady_ = false;
    bool created_ = false;
    UIManager* manager_ = nullptr;
    std::string screenName_;
};

}  // namespace quillfen
