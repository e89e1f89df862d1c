#include "app/GameBase.h"

#include <utility>

#include "app/GameModeFlow.h"
#include "app/LogViewer.h"
#include "app/MetaSystemHub.h"
#include "app/SceneLoader.h"
#include "app/ScreenTrouble.h"
#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "assets/ColorAssistSetting.h"
#include "assets/ObjectPool.h"
#include "config/ConfigRowTypes.h"
#include "config/TextCfg.h"
#include "core/DelayedCallScheduler.h"
#include "core/Localization.h"
#include "core/PseudoRandomRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "meta/cloud/CloudSaveService.h"
#include "meta/save/SaveFileManager.h"
#include "services/AdPlatform.h"
#include "services/AnalyticsFacade.h"
#include "services/LocalAdPlaceholder.h"
#include "ui/framework/CommonDialogUI.h"
#include "ui/framework/UIManager.h"
#include "ui/home/HomePrefabTypes.h"

namespace quillfen {

namespace {

template <class Manager>
void StartManager(engine::Node& host, const std::function<void(std::string_view)>& onStarted, std::string_view name) {
    Manager::Instance().Init(host);
    if (onStarted) onStarted(name);
}

}  // namespace

const std::vector<std::string_view>& GameBase::ManagerOrder() {
    static const std::vector<std::string_view> order = {
        "ColorAssistSetting",     "AssetBundleManager", "UIManager",           "ObjectPool",
        "AudioManager",           "Localization",       "SaveFileManager",     SceneLoader::ClassName,
        MetaSystemHub::ClassName, "CloudSaveService",   "PseudoRandomRegistry"};
    return order;
}

void GameBase::StartCoreManagers(engine::Node& host, const DevicePlatform& platform,
                                 const std::function<void(std::string_view)>& onStarted) {
    // The UI and audio managers and localization load through the asset loader.
    const auto& names = ManagerOrder();
    UIManager::Instance().SetPlatform(platform);
    StartManager<ColorAssistSetting>(host, onStarted, names[0]);
    // The game's start (GameLaunch) started the asset loader over the bundles when it loaded the tables,
    // so it is started once; a root woken without that start (its own tests) starts it here.
    if (AssetBundleManager::Instance().HasManifest()) {
        if (onStarted) onStarted(names[1]);
    } else {
        StartManager<AssetBundleManager>(host, onStarted, names[1]);
    }
    StartManager<UIManager>(host, onStarted, names[2]);
    StartManager<ObjectPool>(host, onStarted, names[3]);
    StartManager<AudioManager>(host, onStarted, names[4]);
    StartManager<Localization>(host, onStarted, names[5]);
    StartManager<SaveFileManager>(host, onStarted, names[6]);
    StartManager<SceneLoader>(host, onStarted, names[7]);
}

void GameBase::GiveServicesTheirScreens() {
    // The ads' tip and the local stand-ins' overlay, for the parts a test did not put in itself.
    AdPlatform::Parts ads = AdPlatform::Current();
    const bool complete = ads.showTip && ads.placeholder.show && ads.placeholder.hide;
    if (!ads.showTip) ads.showTip = [](std::string_view message) { UIManager::ShowTip(message); };
    if (!ads.placeholder.show) {
        ads.placeholder.show = [](float seconds) {
            UIManager::ShowWaiting(seconds + LocalAdPlaceholder::kOverlayMarginSeconds, {});
            UIManager::ShowTip(LocalAdPlaceholder::kMessage);
        };
    }
    if (!ads.placeholder.hide) ads.placeholder.hide = [] { UIManager::HideWaiting(); };
    if (!complete) AdPlatform::Use(std::move(ads));

    // The cloud's tips and its unasked word (at the start screen's checks), which waits while another
    // dialog is open.
    CloudSaveService::Notices notices;
    notices.showTip = [](const std::string& text) { UIManager::ShowTip(text); };
    notices.showDialog = [](const std::string& title, const std::string& content) {
        CommonDialogUI::ShowInTurn([title, content](CommonDialogUI& dialog) {
            dialog.Setup1ButtonDialog(title, content, CommonDialogUI::ButtonCallback{});
        });
    };
    CloudSaveService::Instance().UseNotices(std::move(notices));
}

void GameBase::Awake() {
    engine::Node& host = GetNode();
    engine::Input::SetMultiTouchEnabled(false);
    // The table rows the store can load, and the text rows localization reads.
    ConfigRowTypes::RegisterAll();
    Localization::UseTextRows<TextCfg>();

    // The services show what they have to say through the game's screens, which their layers do not link.
    GiveServicesTheirScreens();

    // The order matters where one start uses another manager (see the header).
    const auto& names = ManagerOrder();
    StartCoreManagers(host, options_.platform, options_.onManagerStarted);
    // A screen that cannot be made from here on is told to the player, with the way back.
    screenTrouble_ = std::make_unique<ScreenTrouble>(UIManager::Instance());
    MetaSystemHub::Instance().UseAnalytics(options_.analytics);
    StartManager<MetaSystemHub>(host, options_.onManagerStarted, names[8]);
    StartManager<CloudSaveService>(host, options_.onManagerStarted, names[9]);
    StartManager<PseudoRandomRegistry>(host, options_.onManagerStarted, names[10]);
    started_ = true;

    engine::Engine::Current().Scenes().MarkPersistent(host);
    host.AddComponent<AnalyticsFacade>();
    HomePrefabTypes::Register();
    GameModeFlow::OpenStartScreen();

    if (options_.logViewer) {
        engine::Node::Ptr viewer = AssetBundleManager::InstantiateAsset(kLogViewerPath);
        engine::Scene* scene = host.GetScene();
        if (!viewer || !scene) {
            engine::Log::Warning(kChannel, "no log viewer: its template is missing");
        } else {
            engine::Node* placed = scene->AddRoot(viewer);
            placed->AddComponent<LogViewer>();
            engine::Engine::Current().Scenes().MarkPersistent(*placed);
        }
    }
}

void GameBase::Update(float deltaSeconds) {
    if (!started_) return;
    AudioManager::Instance().FrameUpdate(deltaSeconds);
    MetaSystemHub::Instance().FrameUpdate();
    DelayedCallScheduler::Instance().Tick();
    CloudSaveService::Instance().Update();
}

void GameBase::OnDestroy() {
    if (!started_) return;
    started_ = false;
    MetaSystemHub::Instance().Release(GetNode());
    screenTrouble_.reset();
    UIManager::Instance().SetPlatform({});
}

}  // namespace quillfen
