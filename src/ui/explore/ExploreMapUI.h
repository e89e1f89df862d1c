// ExploreMapUI: the screen of an explore run on which the player sees the
// chapter's map of layered nodes, follows the path walked so far and picks
// the next node. One node item per map node and one edge item per map edge
// stand on a wide content area the player pans sideways; the walked path, the
// current node and the nodes that may be entered next are marked. A header
// shows the run's base income, interest rate and interest, level with an
// experience bar, hit points with a bar, and coins; a settings button opens
// the settings screen.
//
// The explore run mode alone drives it: it opens the screen when the run's
// battle scene starts, hides it while a fight is played (the header still
// follows the run), shows it again after every completed step (re-marked from
// the run's new position) and closes it with the scene. The screen decides
// nothing about moves: a tap on a node item asks the explore map system.
// Between a move it passed on and the next show the map takes no further tap,
// so a node's dialog or trader cannot be skipped by tapping on past it.
//
// Everything is laid out once, when the screen opens: node positions come from
// layer and lane with the map painter's jitter, so a map looks the same every
// time it is shown, also after the run was saved and resumed.
//
// Template references: "mapContent" (the content rectangle, anchored and
// pivoted at its lower left inside the panned view), "nodeTmpl", "edgeTmpl",
// "currentItem", "incomeTxt", "interestTxt", "interestGoleTxt", "expSlider",
// "levelTxt", "expTxt", "hpSlider", "hpTxt", "coinTxt", "settingBtn".
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/EventCenter.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "explore/map/ExploreMapPainter.h"
#include "ui/IExploreMapScreen.h"
#include "ui/ScreenNames.h"
#include "ui/explore/ExploreMapEdgeItem.h"
#include "ui/explore/ExploreMapNodeItem.h"
#include "ui/framework/ButtonBindings.h"
#include "ui/framework/UIBase.h"

namespace quillfen {

class BattleModeSystem;
class ExploreMapNode;
class ExploreMapSystem;

class ExploreMapUI : public UIBase, public IExploreMapScreen {
public:
    static constexpr std::string_view ClassName = ScreenNames::ExploreMapUI;
    // A request to redraw the whole header (nothing in the run sends it on its own).
    static constexpr EventKey<> RefreshAllKey{"be20d8dee85ee1831a9529dc926fd1ec"};
    static constexpr std::string_view SettingScreen = "SettingUI";
    static constexpr float SideMargin = 200.0f;
    static constexpr float LayerSpacing = 250.0f;
    static constexpr float BottomMargin = 150.0f;
    static constexpr float TopMargin = 200.0f;
    // How far from the view's sides the map keeps the nodes the player looks for when it follows them: a node's
    // icon and name fit.
    static constexpr float FollowRoom = 200.0f;
    // From this level on the experience bar is full and its text empty.
    static constexpr int TopLevel = 10;

    // The running battle's systems, for what the map only shows (null without a battle, nothing
    // reported); a press takes BattleRuntime::GetSystem.
    static ExploreMapSystem* MapSystem();
    static BattleModeSystem* Mode();

    // What the run mode asks of the battle's screens: show or hide the open map (nothing
    // when it is not open). Shown, the map comes to the top of its layer again: the
    // screens a fight brought up stay beneath it.
    static void ShowOpenMap();
    static void HideOpenMap();

    std::string_view TypeName() const override { return ClassName; }
    void BindReferences(engine::PrefabReferences& references) override;
    void OnOpen() override;
    // On its first frame the map rises above the battle's own screens, which the battle
    // opens right after the run (and so the map) started.
    void Start() override;
    void OnClose() override;
    // A screen taken down without its close (the UI root goes) leaves no listener behind.
    void OnDestroy() override;

    // Refreshes the income texts, shows the frame and marks the map from the run's position.
    void ShowExploreMap();
    // Switches the frame off; items, marks and listeners stay.
    void HideExploreMap();
    // Whether the map is in sight: shown, not hidden behind an Explore fight's shop phase (the screen stays
    // open through it).
    bool IsShown() const;
    // Not shown or taking no moves (see TakesMoves): what the settings' leave question asks.
    bool NodeUnderWay() const override;
    void OnClickSettingBtn();

    void RefreshHp();
    void RefreshCoin();
    // The header's income, interest rate and the interest the coins earn now ("(N)").
    void RefreshIncome();
    void RefreshExp();
    void RefreshAll();

    // Where a node stands in the content: layer and lane, the painter's jitter, the height
    // held between the margins of the frame (as high as the frame is now).
    engine::Vector3 GetNodePosition(const ExploreMapNode& node) const;

    // The node items ask before they pass a tap on, and say when they did (see above).
    bool TakesMoves() const { return !moving_; }
    void BeginMove() { moving_ = true; }
    void CancelMove() { moving_ = false; }

    // Test seam: the map screen tests read the lane spacing, the items made and the ones marked.
    float LaneSpacing() const { return laneSpacing_; }
    const std::map<int, engine::ComponentRef<ExploreMapNodeItem>>& NodeItems() const { return nodeItems_; }
    const std::map<int, engine::ComponentRef<ExploreMapEdgeItem>>& EdgeItems() const { return edgeItems_; }
    const std::vector<int>& MarkedNodeIds() const { return markedNodeIds_; }
    const std::vector<int>& MarkedEdgeIds() const { return markedEdgeIds_; }

    engine::ComponentRef<engine::RectTransform> mapContent;
    engine::ComponentRef<ExploreMapNodeItem> nodeTmpl;
    engine::ComponentRef<ExploreMapEdgeItem> edgeTmpl;
    engine::NodeHandle currentItem;
    engine::ComponentRef<engine::Text> incomeTxt;
    engine::ComponentRef<engine::Text> interestTxt;
    engine::ComponentRef<engine::Text> interestGoleTxt;
    engine::ComponentRef<engine::Slider> expSlider;
    engine::ComponentRef<engine::Text> levelTxt;
    engine::ComponentRef<engine::Text> expTxt;
    engine::ComponentRef<engine::Slider> hpSlider;
    engine::ComponentRef<engine::Text> hpTxt;
    engine::ComponentRef<engine::Text> coinTxt;
    engine::ComponentRef<engine::Button> settingBtn;

private:
    void RaiseOnItsLayer();
    void AddListeners();
    void RemoveListeners();
    void AddPanning();
    void BuildEdgeItems();
    void BuildNodeItems();
    float FrameHeight() const;
    // Pans the content, when the player's place, a node they can move to or a node that one leads on to lies
    // outside the view (or within `FollowRoom` of its sides), just far enough to bring them in; where the view
    // cannot hold all, the nodes they can move to come first and the player's place before them.
    void FollowPlayer();
    ExploreMapNodeItem* NodeItem(int index) const;
    ExploreMapEdgeItem* EdgeItem(int id) const;

    float laneSpacing_ = 0.0f;
    // Moves the nodes off the grid by the game's map noise.
    ExploreMapPainter painter_;
    std::map<int, engine::ComponentRef<ExploreMapNodeItem>> nodeItems_;
    std::map<int, engine::ComponentRef<ExploreMapEdgeItem>> edgeItems_;
    std::vector<int> markedNodeIds_;
    std::vector<int> markedEdgeIds_;
    EventSubscriptions listeners_;
    // What its buttons do, bound through the one helper: rebinding clears the last binding first.
    ButtonBindings buttons_;
    bool moving_ = false;
};

}  // namespace quillfen
