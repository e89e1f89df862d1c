// UIManager: opens and closes every screen of the game by its class name.
// It builds the UI root ("Prefab/UI/UIRoot") under the app's persistent root
// object, copies screen templates ("Prefab/UI/" + name) through the asset
// loader, keeps at most one open screen per name, stacks the open screens on
// four layers (sorting bases 1000 to 4000, 20 orders per screen), hides what
// lies below a full-screen screen on its layer, puts a backdrop behind modal
// screens and fades them, plays the common open and close sounds, and shows
// toast tips and the waiting overlay. It carries the device its screens run on
// (DevicePlatform: the held keys and the browser), which the game's root gives it.
//
// A manager singleton started third by the app's root object. The class-wide
// operations go to Current(): the manager whose Init ran last (tests and the
// developer simulator start their own), else Instance(). Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/EventCenter.h"
#include "core/ManagerSingleton.h"
#include "engine/physics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/framework/DevicePlatform.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UIStackLayer.h"

namespace quillfen {

class AssetBundleManager;
class AudioManager;
class Localization;
class TipMessageUI;

class UIManager : public ManagerSingleton<UIManager> {
public:
    static constexpr std::string_view kChannel = "ui";
    static constexpr std::string_view kScreenFolder = "Prefab/UI/";
    static constexpr std::string_view kRootPath = "Prefab/UI/UIRoot";
    static constexpr std::string_view kBackdropPath = "Prefab/UI/UIModelBG";
    static constexpr std::string_view kTipPath = "Prefab/UI/TipMessageUI";
    static constexpr std::string_view kCnFontPath = "Fonts/font_cn";
    static constexpr std::string_view kEuFontPath = "Fonts/font_eu";
    static constexpr std::string_view kCustomFontTag = "CustomFont";
    static constexpr int kLayerCount = 4;
    static constexpr int kOrdersPerScreen = 20;
    static constexpr float kSoundCooldown = 0.5f;
    static constexpr float kFadeInSeconds = 0.1f;
    static constexpr float kFadeOutSeconds = 0.2f;
    static constexpr float kBackdropFadeOutSeconds = 0.1f;

    // Loads, plays and picks fonts through the process-wide loader, audio
    // manager and localization.
    UIManager();
    // Through the given ones, which must outlive the manager (tests, the simulator).
    UIManager(AssetBundleManager& loader, AudioManager& audio, const Localization& localization);
    // Takes the UI root (and with it every screen and tip) down with it.
    ~UIManager() override;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // Builds the UI root under the host, sets the scaler's match from the
    // display's aspect, makes the four layers; this manager becomes Current()
    // and its language's font the one every text is drawn in (engine::FontRegistry).
    void Init(engine::Node& host) override;
    static UIManager& Current();

    // --- class-wide, on Current() ---
    template <class T>
    static T* Open() {
        return dynamic_cast<T*>(Current().Open(T::ClassName));
    }
    template <class T>
    static void Close() {
        Current().Close(T::ClassName);
    }
    template <class T>
    static bool IsOpen() {
        return Current().IsOpen(T::ClassName);
    }
    template <class T>
    static T* Get() {
        return dynamic_cast<T*>(Current().Get(T::ClassName));
    }
    // Closes every open screen at once: hooks, no fades, no sounds.
    static void CloseAllScreens();
    // Gives every text under the object (inactive ones too) the language's
    // font, except texts on objects tagged "CustomFont".
    static void ApplyLanguageFont(engine::Node& object);
    // A toast tip above every screen for 1.5 s; null when its template is missing.
    static TipMessageUI* ShowTip(std::string_view message);
    // Opens the waiting overlay (or takes the open one) and arms its time-out.
    static void ShowWaiting(float seconds, std::function<void()> onTimeout);
    static void HideWaiting();
    // Plays a one-shot sound through the audio manager the screens were made with.
    static void PlaySound(std::string_view clipName);

    // --- instance operations ---
    // The open screen of the name, or a new one; null (with an error) when the
    // template cannot be copied or carries no screen component. Such a screen
    // is published under ScreenUnmade (below).
    UIBase* Open(std::string_view name);

    // A screen, or a template a scene's screens stand on, that cannot be made from its bundle (missing, or
    // damaged while the game runs), by its resource path. The game's root listens while it runs and tells
    // the player, with the way on (ScreenTroubleNotice). With nobody listening (the framework's own tests)
    // the error line the manager logs is all.
    static constexpr EventKey<std::string> ScreenUnmade{"5d0fa471a0e371f706f2eb8538194259"};
    // Publishes the template that could not be made under ScreenUnmade.
    void ReportUnmade(std::string_view templatePath);
    // For a screen that answers one request at a time (the common dialog): opens `name` and runs `setup` on
    // it when it is not open; while it is, the request waits and is opened once it has closed, requests in
    // the order they were made, so no request writes over another the player has not answered. Closing
    // every screen drops the waiting ones.
    void OpenInTurn(std::string_view name, std::function<void(UIBase&)> setup);
    std::size_t WaitingCount(std::string_view name) const;
    void Close(std::string_view name);
    UIBase* Get(std::string_view name) const;
    bool IsOpen(std::string_view name) const;
    void CloseAll();
    void ApplyFont(engine::Node& object);
    // The font of the manager's language: "Fonts/font_cn" in Chinese, else "Fonts/font_eu".
    std::string_view LanguageFontPath() const;
    TipMessageUI* MakeTip(std::string_view message);

    // The audio manager the screens play their own sounds on.
    AudioManager& Audio() const { return *audio_; }
    // The device the screens run on (held keys, the browser): the headless one until the game's root or a
    // test gives its own.
    const DevicePlatform& Platform() const { return platform_; }
    void SetPlatform(DevicePlatform platform) { platform_ = std::move(platform); }
    engine::Node* UiRoot() const { return uiRoot_.Get(); }
    engine::Node* CanvasRoot() const { return canvasRoot_.Get(); }
    engine::Canvas* RootCanvas() const { return rootCanvas_.Get(); }
    // The UI camera: the camera found in the UI root at Init, through which screens turn a pointer position into
    // a local point of their rectangles. The shipped root has none (every canvas is a screen overlay, whose
    // world points are screen pixels), so this is null and the conversions take no camera.
    engine::Camera* GetCamera() const { return uiCamera_.Get(); }
    const UIStackLayer& Layer(UIStackLevel level) const { return layers_[static_cast<int>(level)]; }

private:
    UIBase* LoadScreen(std::string_view name);
    void DestroyScreen(UIBase& screen);
    UIStackLayer& GetLayer(const UIBase& screen);
    void RefreshLayer(UIStackLayer& layer, int startIndex);
    void Unregister(UIBase& screen);
    static int IndexIn(const UIStackLayer& layer, std::uint32_t id);

    AssetBundleManager* loader_;
    AudioManager* audio_;
    const Localization* localization_;
    DevicePlatform platform_;

    engine::NodeHandle uiRoot_;
    engine::ComponentRef<engine::Canvas> rootCanvas_;
    engine::ComponentRef<engine::Camera> uiCamera_;
    engine::NodeHandle canvasRoot_;
    std::int32_t tipSortingOrder_ = 0;
    UIStackLayer layers_[kLayerCount];
    std::map<std::uint32_t, engine::ComponentRef<UIBase>> screensById_;
    std::map<std::string, engine::ComponentRef<UIBase>, std::less<>> screensByName_;
    // Per manager: the game has one, so this is the app's count; tests start at 1.
    std::uint32_t nextScreenId_ = 1;
    bool cnFontLoaded_ = false;
    bool euFontLoaded_ = false;
    bool initialized_ = false;
    // The requests of OpenInTurn waiting for their screen to close, by screen name.
    std::map<std::string, std::deque<std::function<void(UIBase&)>>, std::less<>> waiting_;
};

}  // namespace quillfen
