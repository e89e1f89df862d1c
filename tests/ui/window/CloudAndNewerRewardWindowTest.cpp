// The cloud save screen and the new-player reward screen in a real window (a
// private X server) through the UI manager, on the shipped tables and a whole
// lobby, at the reference display and the two checked ones: the cloud
// screen's main view and its confirm panel with both pictures, and one reward
// item per shipped reward row with its icon, amount and description, every
// part drawn inside the frame read back.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "battle/talents/RegisterTalentKinds.h"
#include "config/NewerRewardCfg.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "core/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/cloud/LocalCloudPlatform.h"
#include "support/ConfigFixture.h"
#include "support/ScopedLobby.h"
#include "support/SdlWindowFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/home/CloudSaveUI.h"
#include "ui/home/HomePrefabTypes.h"
#include "ui/home/NewerRewardUI.h"
#include "ui/window/ScreenWindowAssets.h"

namespace quillfen {
namespace {

struct Display {
    int width, height;
};

constexpr engine::Rgba8 kPanel{31, 33, 43, 255};     // the screens' frame
constexpr engine::Rgba8 kItemBack{56, 43, 87, 255};  // a reward item's card
constexpr engine::Rgba8 kButton{56, 92, 133, 255};   // a plain button
constexpr engine::Rgba8 kAccent{217, 140, 51, 255};  // a leading button

class CloudAndNewerRewardWindow : public test::LobbyScreenWindowFixture, public ::testing::WithParamInterface<Display> {
protected:
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) return;
        HomePrefabTypes::Register();
        RegisterTalentKinds();
        ASSERT_NO_FATAL_FAILURE(StartLobbyScreens());
        platform_ = std::make_shared<LocalCloudPlatform>(temp_ / "cloud");
        cloud_ = std::make_unique<CloudSaveService>(platform_, &engine_->Settings(), CloudSaveService::Notices{},
                                                    "1.4.0", "Phone A");
        cloud_->Start();
        platform_->Pump();
        CloudSaveUI::UseService(cloud_.get());
        StartUi();
    }
    void TearDown() override {
        if (ui_) ui_->CloseAll();
        ui_.reset();
        CloudSaveUI::UseService(nullptr);
        cloud_.reset();
        LobbyScreenWindowFixture::TearDown();
    }
    // Neither rectangle reaches into the other's rows.
    static bool Apart(const engine::Rect& a, const engine::Rect& b) {
        return a.y >= b.y + b.height || b.y >= a.y + a.height;
    }
    // Drawn and inside the window.
    void ExpectDrawn(const engine::Node* node, engine::Rgba8 beneath, int least) const {
        ASSERT_NE(node, nullptr);
        EXPECT_GT(DrawnOver(*node, beneath), least) << node->Path();
        const engine::Rect r = ScreenRect(*node);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(width_) &&
                    r.y + r.height <= static_cast<float>(height_))
            << node->Path();
    }

    std::shared_ptr<LocalCloudPlatform> platform_;
    std::unique_ptr<CloudSaveService> cloud_;
};

TEST_P(CloudAndNewerRewardWindow, TheCloudScreenDrawsItsMainViewAndItsConfirmPanel) {
    auto* screen = dynamic_cast<CloudSaveUI*>(ui_->Open(CloudSaveUI::ClassName));
    ASSERT_NE(screen, nullptr);
    Settle("cloud");
    engine::Node& root = screen->GetNode();
    ExpectDrawn(root.Find("Frame/Title"), kPanel, 60);
    for (const engine::Node* button : {screen->saveBtn->NodePtr(), screen->readBtn->NodePtr()}) {
        ExpectDrawn(button, kPanel, 5000);
        ExpectDrawn(button->Find("Label"), kAccent, 60);
    }
    ExpectDrawn(screen->autoBackupBtn->NodePtr(), kPanel, 5000);
    ExpectDrawn(screen->autoBackupBtn->GetNode().Find("Label"), kButton, 60);
    ExpectDrawn(screen->closeBtn->GetNode().Find("Label"), kButton, 30);
    EXPECT_FALSE(screen->revertBtn->GetNode().ActiveSelf());  // nothing to undo

    screen->OnClickSave();
    Settle("cloud-confirm");
    ExpectDrawn(screen->warringText1->NodePtr(), kPanel, 60);
    ExpectDrawn(screen->warringText2->NodePtr(), kPanel, 60);
    ExpectDrawn(screen->from_icon->NodePtr(), kPanel, 1500);
    ExpectDrawn(screen->to_icon->NodePtr(), kPanel, 1500);
    ExpectDrawn(screen->arrow_cloud_to_local.Get(), kPanel, 500);
    ExpectDrawn(screen->timeLeft->NodePtr(), kAccent, 20);  // on the yes button it unlocks
    ExpectDrawn(screen->yesBtn->GetNode().Find("Label"), kAccent, 30);
    ExpectDrawn(screen->cancelBtn->GetNode().Find("Label"), kButton, 30);
    EXPECT_FALSE(screen->saveBtn->GetNode().ActiveInHierarchy());
}

TEST_P(CloudAndNewerRewardWindow, TheRewardScreenDrawsOneItemPerShippedReward) {
    const std::vector<NewerRewardCfg*>& all = ConfigTables::GetAll<NewerRewardCfg>();
    ASSERT_FALSE(all.empty());
    NewerRewardUI::Show({all.begin(), all.end()});
    auto* screen = UIManager::Get<NewerRewardUI>();
    ASSERT_NE(screen, nullptr);
    Settle("newer-rewards");
    ExpectDrawn(screen->tip->NodePtr(), kPanel, 60);
    ExpectDrawn(screen->GetNode().Find("Frame/Title"), kPanel, 60);
    ExpectDrawn(screen->button->GetNode().Find("Label"), kAccent, 30);
    engine::Node* content = screen->rewardContent.Get();
    ASSERT_EQ(content->ChildCount(), all.size());
    int stars = 0;
    for (const auto& item : content->Children()) {
        SCOPED_TRACE(item->Name());
        ExpectDrawn(item->Find("Icon"), kItemBack, 1500);
        ExpectDrawn(item->Find("Num"), kItemBack, 20);
        ExpectDrawn(item->Find("Desc"), kItemBack, 20);
        // Icon, amount and description one under another, as the template lays them out.
        const engine::Rect icon = ScreenRect(*item->Find("Icon"));
        const engine::Rect num = ScreenRect(*item->Find("Num"));
        const engine::Rect desc = ScreenRect(*item->Find("Desc"));
        EXPECT_TRUE(Apart(icon, num) && Apart(num, desc) && Apart(icon, desc));
        for (const auto& star : item->Find("Stars")->Children()) {
            ExpectDrawn(star.get(), kItemBack, 100);
            ++stars;
        }
    }
    EXPECT_GE(stars, 1);  // the role reward's star
}

INSTANTIATE_TEST_SUITE_P(Displays, CloudAndNewerRewardWindow,
                         ::testing::Values(Display{1920, 1080}, Display{1280, 960}, Display{2400, 1080}));

}  // namespace
}  // namespace quillfen
