// GameGuideUI: the game's manual. A row of main tabs; the first shows a row of
// sub-tabs, each with a page loaded from the bundles the first time it is
// viewed and kept (hidden when another sub-tab is on) until the screen goes;
// every other main tab shows one scrolling description.
//
// A page whose load ends after the screen has closed, or a second page for a
// position whose first is still loading or already here, is dropped: the late
// object is destroyed and its bundle released once. One request runs per
// position; a load that hands back nothing leaves the tab empty.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "core/EventIds.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class GameGuideUI : public UIBase {
public:
    static constexpr std::string_view ClassName = "GameGuideUI";
    static constexpr std::string_view kSubPagePrefix = "Prefab/UI/GameGuideSubPage";
    static constexpr EventKey<> kGuideClosedEvent = EventIds::GuideClosed;
    static constexpr engine::Color kIconOff{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color kIconOn{1.0f, 1.0f, 1.0f, 1.0f};

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

    void OnMainTabChanged(engine::Toggle& tab, bool isOn);
    void OnSubTabChanged(engine::Toggle& tab, bool isOn);

    static std::string SubPagePath(int position);

    engine::ComponentRef<engine::Button> closeBtn;
    engine::Color selected{1.0f, 0.85f, 0.35f, 1.0f};
    engine::Color noSelected{0.75f, 0.75f, 0.78f, 1.0f};
    std::vector<engine::ComponentRef<engine::Toggle>> toggleList;
    std::vector<engine::ComponentRef<engine::Toggle>> subToggleList;
    std::vector<std::string> descTextIdList;
    engine::ComponentRef<engine::Text> scrollContentDesc;
    engine::ComponentRef<engine::RectTransform> scrollContent;
    engine::NodeHandle contentRoot1;
    engine::NodeHandle contentRoot2;
    engine::NodeHandle content2;
    bool OpenByNewUser = false;

    // For tests: the cached page of a position (null when none), the loads in flight.
    engine::Node* CachedPage(int position) const;
    std::size_t PendingLoads() const { return pending_.size(); }

private:
    ButtonBindings buttons_;
    engine::Routine ShowDescription(std::string text);
    void OnSubPageLoaded(int position, engine::Node::Ptr page);
    static int Position(const engine::Toggle& tab);
    static engine::Text* LabelOf(const engine::Toggle& tab);
    static engine::Graphic* IconOf(const engine::Toggle& tab);

    int currentSubPage_ = 0;
    std::map<int, engine::Node::Ptr> pages_;
    std::set<int> pending_;
    // Held by each load's callback: gone once the screen is destroyed, so a late page is dropped.
    std::shared_ptr<GameGuideUI*> self_ = std::make_shared<GameGuideUI*>(this);
};

}  // namespace quillfen
