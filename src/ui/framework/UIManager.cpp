/*
 * Opens, stacks and closes screens under one UI root made from a template. Init must succeed
 * before a screen can open: it sets up the layers and finds the canvas that screens and tips hang
 * under. Open loads a screen or reuses the open one, puts its id on top of its layer, and
 * RefreshLayer turns the list into sorting orders, depths and visibility. Close undoes this and
 * then serves the next request queued by OpenInTurn. The maps by name and by id hold checked
 * references, while the nodes belong to the scene tree. The static helpers act on the current
 * manager, the last one that ran Init.
 */
#include "ui/framework/UIManager.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "core/Localization.h"
#include "engine/assets/BundleNaming.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSize.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPrefabTypes.h"
#include "ui/framework/TipMessageUI.h"
#include "ui/framework/UIFrameworkPrefabTypes.h"
#include "ui/framework/UIModelBG.h"
#include "ui/framework/WaittingUI.h"

namespace quillfen {

using engine::Log;

// One tag marks a text that keeps its own font, for the language font's hook as for the toolkit's resolution.
static_assert(UIManager::kCustomFontTag == engine::FontRegistry::kOwnFontTag);

namespace {

// Set by Init and cleared by the destructor of that same manager, so destroying an older manager
// leaves a newer one in place.
UIManager* gCurrent = nullptr;

// The frame's alpha group, made when the template has none.
engine::CanvasGroup& FrameGroup(engine::Node& frame) {
    engine::CanvasGroup* group = frame.GetComponent<engine::CanvasGroup>();
    return group ? *group : *frame.AddComponent<engine::CanvasGroup>();
}

// The tween reads and writes through a checked reference, so it does nothing once the group is
// gone. Its target is the node passed as link, which lets DestroyScreen stop a running fade with
// KillTarget on the frame.
engine::Tween FadeGroup(engine::CanvasGroup& group, float to, float seconds, engine::Node& link) {
    engine::ComponentRef<engine::CanvasGroup> ref(&group);
    return engine::Tweens::Float([ref] { return ref ? ref->Alpha() : 0.0f; },
                                 [ref](float a) {
                                     if (ref) ref->SetAlpha(a);
                                 },
                                 to, seconds)
        .SetTarget(link)
        .SetLink(link);
}

}  // namespace

UIManager::UIManager()
    : UIManager(AssetBundleManager::Instance(), AudioManager::Instance(), Localization::Instance()) {}

UIManager::UIManager(AssetBundleManager& loader, AudioManager& audio, const Localization& localization)
    : loader_(&loader), audio_(&audio), localization_(&localization) {}

UIManager::~UIManager() {
    if (gCurrent == this) {
        gCurrent = nullptr;
        // Its language goes with it: a later manager of another language sets its own.
        engine::FontRegistry::SetLanguageFont("");
    }
    // Screens still open hang under the root and go with it. CloseAll is not run here, so their
    // OnClose is not called.
    if (engine::Node* root = uiRoot_.Get()) root->DestroyImmediate();
}

UIManager& UIManager::Current() {
    return gCurrent ? *gCurrent : Instance();
}

void UIManager::Init(engine::Node& host) {
    // The component types are registered before the root template is instantiated further down, as
    // templates are built from registered types.
    engine::UiPrefabTypes::Register();
    UIFrameworkPrefabTypes::Register();
    // Set before the steps that can fail, so the static helpers reach this manager even when the
    // root could not be made.
    gCurrent = this;
    // Every text is drawn in the language's font wherever and whenever it is made (a widget placed late, a
    // pooled pop-up, a tip), unless it keeps its own: the toolkit resolves each text's font to it.
    engine::FontRegistry::SetLanguageFont(std::string(LanguageFontPath()));
    // The layers start at 1000, 2000, 3000 and 4000, and tips use 5000, above the start of the top
    // layer.
    for (int i = 0; i < kLayerCount; ++i) {
        layers_[i] = UIStackLayer{1000 * (i + 1), {}, {}};
    }
    tipSortingOrder_ = 5000;

    engine::Node::Ptr root = loader_->InstantiatePathAsset(kRootPath, engine::BundleNaming::AssetNameOfPath(kRootPath));
    if (!root) {
        Log::Error(kChannel, "the UI root " + std::string(kRootPath) + " could not be made; no screen can open");
        return;
    }
    engine::Node* placed = host.AddChild(std::move(root));
    uiRoot_ = placed->Handle();
    uiCamera_ = placed->GetComponentInChildren<engine::Camera>(true);
    if (engine::Canvas* canvas = placed->GetComponentInChildren<engine::Canvas>(true)) {
        rootCanvas_ = canvas;
        canvasRoot_ = canvas->GetNode().Handle();
    }
    if (engine::CanvasScaler* scaler = placed->GetComponentInChildren<engine::CanvasScaler>(true)) {
        const engine::Vector2 screen = engine::ScreenSize::Get();
        // A 1920 by 1080 window gives about 1.78 and matches the height; 1024 by 768 gives about
        // 1.33 and matches the width.
        const float ratio = screen.x / screen.y;
        // Wide displays keep the reference height, narrow ones the width.
        scaler->SetMatchWidthOrHeight(ratio < 1.5f ? 0.0f : 1.0f);
    }
    if (!canvasRoot_) {
        Log::Error(kChannel, "the UI root " + std::string(kRootPath) + " has no canvas; no screen can open");
        return;
    }
    for (auto& layer : layers_) layer.parent = canvasRoot_;
    // Reached only with a canvas in place. LoadScreen checks this flag and then uses the layer's
    // parent without testing it for null.
    initialized_ = true;
}

// --- class-wide ---

void UIManager::CloseAllScreens() {
    Current().CloseAll();
}

void UIManager::ApplyLanguageFont(engine::Node& object) {
    Current().ApplyFont(object);
}

TipMessageUI* UIManager::ShowTip(std::string_view message) {
    return Current().MakeTip(message);
}

void UIManager::PlaySound(std::string_view clipName) {
    Current().audio_->PlaySound(clipName);
}

void UIManager::ShowWaiting(float seconds, std::function<void()> onTimeout) {
    // When the waiting screen is already open, Open returns that same one, so a second call only
    // runs Setup on it again.
    if (WaittingUI* waiting = Open<WaittingUI>()) waiting->Setup(seconds, std::move(onTimeout));
}

void UIManager::HideWaiting() {
    Close<WaittingUI>();
}

// --- opening and closing ---

UIBase* UIManager::Get(std::string_view name) const {
    // An entry whose screen has been destroyed elsewhere reads as null, the same as a name never
    // opened.
    const auto it = screensByName_.find(name);
    return it == screensByName_.end() ? nullptr : it->second.Get();
}

bool UIManager::IsOpen(std::string_view name) const {
    return Get(name) != nullptr;
}

// A screen that is already open is not loaded again and gets no second OnOpen or sound; it only
// moves to the top of its layer. Null means that it could not be made or that it closed itself
// while opening.
UIBase* UIManager::Open(std::string_view name) {
    UIBase* screen = Get(name);
    if (!screen) {
        screen = LoadScreen(name);
        if (!screen) return nullptr;
        screen->OnOpen();
        // A screen that closed itself in its opening hook stays out of the layers.
        if (Get(name) != screen) return nullptr;
        if (screen->UIType != UIWindowType::TypeNormal && !screen->noSoundOnOpen) {
            audio_->PlaySoundWithCooldown("UI_CommonOpen", kSoundCooldown);
        }
    }
    UIStackLayer& layer = GetLayer(*screen);
    // This can find the id even for a new screen, when its own opening hook called Open for the
    // same name.
    int start = IndexIn(layer, screen->ID);
    if (start >= 0) {
        layer.screenIds.erase(layer.screenIds.begin() + start);
        layer.screenIds.push_back(screen->ID);
    } else {
        layer.screenIds.push_back(screen->ID);
        screensById_[screen->ID] = screen;
    }
    // With ids 7, 8, 9, reopening 7 gives 8, 9, 7 and a start of 0, so all three get new orders.
    // For a new screen the start is -1 and only the last entry needs one.
    RefreshLayer(layer, start);
    return screen;
}

// Makes the screen, runs its creation hook, adds the backdrop and fade for a modal one, then
// registers it and hangs it on its layer. The id comes last, so OnCreated still sees the
// template's id and OnOpen the real one.
UIBase* UIManager::LoadScreen(std::string_view name) {
    const std::string path = std::string(kScreenFolder) + std::string(name);
    if (!initialized_) {
        Log::Error(kChannel, "screen " + std::string(name) + " opened before the UI manager was started");
        return nullptr;
    }
    engine::Node::Ptr object = loader_->InstantiatePathAsset(path, engine::BundleNaming::AssetNameOfPath(path));
    if (!object) {
        Log::Error(kChannel, "screen template " + path + " could not be instantiated; the screen does not open");
        ReportUnmade(path);
        return nullptr;
    }
    UIBase* screen = object->GetComponent<UIBase>();
    if (!screen) {
        Log::Error(kChannel, "screen template " + path + " carries no screen component; the screen does not open");
        // Its parts woke when it was copied: they end as in any destruction, so none stays listening.
        object->DestroyImmediate();
        ReportUnmade(path);
        return nullptr;
    }
    screen->SetManager(this, std::string(name));
    screen->RunCreated();

    engine::Node& node = screen->GetNode();
    if (IsModal(screen->UIType)) {
        if (engine::Node::Ptr backdrop =
                loader_->InstantiatePathAsset(kBackdropPath, engine::BundleNaming::AssetNameOfPath(kBackdropPath))) {
            backdrop->SetName("modelBG");
            engine::Node* bg = node.AddChild(std::move(backdrop));
            // First among the siblings, so the backdrop is drawn behind the screen's own content.
            bg->SetAsFirstSibling();
            if (UIModelBG* model = bg->GetComponent<UIModelBG>()) {
                model->InitBG(screen, screen->UIType == UIWindowType::TypeModel);
            }
            bg->SetLocalPosition({0, 0, 0});
            bg->SetLocalRotation(engine::Quaternion{});
            bg->SetLocalScale({1, 1, 1});
            // A screen that keeps a header of the screen beneath in sight: its backdrop leaves that band free.
            if (engine::RectTransform* rect = engine::RectTransform::Of(bg); rect && screen->backdropTop > 0.0f) {
                rect->SetOffsetMax({0, -screen->backdropTop});
            }
        } else {
            Log::Error(kChannel, "the modal backdrop " + std::string(kBackdropPath) + " could not be made");
        }
        if (engine::Node* frame = screen->Frame()) {
            engine::CanvasGroup& group = FrameGroup(*frame);
            // Hidden at once, so the frame does not show at full strength before the tween's first
            // step.
            group.SetAlpha(0.0f);
            FadeGroup(group, 1.0f, kFadeInSeconds, *frame);
        }
    }

    screensByName_[std::string(name)] = screen;
    engine::Node* parent = GetLayer(*screen).parent.Get();
    // Ownership passes to the parent here and object is empty afterwards; node and screen still
    // point to the same live objects.
    parent->AddChild(std::move(object));
    node.SetLocalPosition({0, 0, 0});
    if (engine::RectTransform* rect = engine::RectTransform::Of(&node)) {
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
    node.SetLocalRotation(engine::Quaternion{});
    node.SetLocalScale({1, 1, 1});
    screen->ID = nextScreenId_++;
    return screen;
}

void UIManager::ReportUnmade(std::string_view templatePath) {
    EventCenter::Instance().Publish(ScreenUnmade, std::string(templatePath));
}

// Shows requests for one screen name one after another: the setup runs now if the name is free,
// else it waits until Close reaches it.
void UIManager::OpenInTurn(std::string_view name, std::function<void(UIBase&)> setup) {
    auto waiting = waiting_.find(name);
    // The queue is checked too, because Close unregisters the screen before its OnClose runs. A
    // request made from that hook would otherwise find the name free and overtake those already
    // waiting.
    if (IsOpen(name) || (waiting != waiting_.end() && !waiting->second.empty())) {
        if (waiting == waiting_.end()) waiting = waiting_.emplace(std::string(name), std::deque<std::function<void(UIBase&)>>()).first;
        waiting->second.push_back(std::move(setup));
        return;
    }
    if (UIBase* screen = Open(name)) setup(*screen);
}

std::size_t UIManager::WaitingCount(std::string_view name) const {
    const auto waiting = waiting_.find(name);
    return waiting == waiting_.end() ? 0 : waiting->second.size();
}

void UIManager::Close(std::string_view name) {
    UIBase* screen = Get(name);
    if (!screen) return;
    UIStackLayer& layer = GetLayer(*screen);
    // Taken before DestroyScreen, which removes the id from the list.
    const int k = IndexIn(layer, screen->ID);
    DestroyScreen(*screen);
    // With ids 4, 5, 6, closing 5 gives k = 1, and 6 moves down to the order of index 1. Closing
    // the top one leaves k equal to the new count: no order changes, but the screens beneath may
    // become visible again.
    RefreshLayer(layer, k);
    // The hook runs when the name is already free, so it may open the same screen again. The
    // screen object can still be used, since its node is destroyed later and not on the spot.
    screen->OnClose();
    if (screen->UIType != UIWindowType::TypeNormal) {
        audio_->PlaySoundWithCooldown("UI_CommonClose", kSoundCooldown);
    }
    // The next request waiting for this screen, unless the closing hook opened it again (then it waits on).
    const auto waiting = waiting_.find(name);
    if (waiting == waiting_.end() || waiting->second.empty() || IsOpen(name)) return;
    // Moved out and popped before Open, so a screen that closes itself while opening makes the
    // nested Close take the following request and not this one again.
    std::function<void(UIBase&)> next = std::move(waiting->second.front());
    waiting->second.pop_front();
    if (UIBase* again = Open(name)) next(*again);
}

void UIManager::Unregister(UIBase& screen) {
    const auto it = screensByName_.find(screen.ScreenName());
    // The name may by now belong to a newer screen of the same class; only an entry that still
    // points to this one is erased.
    if (it != screensByName_.end() && it->second.Get() == &screen) screensByName_.erase(it);
    screensById_.erase(screen.ID);
    auto& ids = GetLayer(screen).screenIds;
    std::erase(ids, screen.ID);
}

// Unregisters at once but may destroy later: a modal screen with a frame stays in the scene until
// its fade-out ends, while its name can already be opened afresh.
void UIManager::DestroyScreen(UIBase& screen) {
    Unregister(screen);
    engine::Node& node = screen.GetNode();
    engine::Node* frame = screen.Frame();
    if (!IsModal(screen.UIType) || !frame) {
        node.Destroy();
        return;
    }
    // Stops a fade-in still under way, which would otherwise write the same alpha as the fade-out.
    engine::TweenManager::Shared().KillTarget(*frame);
    engine::CanvasGroup& group = FrameGroup(*frame);
    group.SetAlpha(1.0f);
    engine::NodeHandle handle = node.Handle();
    // The handle is checked at the end of the fade, as the node may have been destroyed in the
    // meantime, for example with the whole UI root.
    FadeGroup(group, 0.0f, kFadeOutSeconds, *frame).OnComplete([handle] {
        if (engine::Node* n = handle.Get()) n->Destroy();
    });
    if (engine::Node* bg = node.FindChild("modelBG")) {
        if (engine::Image* image = bg->GetComponent<engine::Image>()) {
            engine::ComponentRef<engine::Image> ref(image);
            engine::TweenManager::Shared().KillTarget(image);
            engine::Tweens::ColorAlpha([ref] { return ref ? ref->GetColor() : engine::Color::Clear(); },
                                       [ref](engine::Color c) {
                                           if (ref) ref->SetColor(c);
                                       },
                                       0.0f, kBackdropFadeOutSeconds)
                .SetTarget(image)
                .SetLink(*image);
        }
    }
}

UIStackLayer& UIManager::GetLayer(const UIBase& screen) {
    const int index = static_cast<int>(screen.UIStack);
    // A template value outside the four layers stands on the normal layer.
    return layers_[index >= 0 && index < kLayerCount ? index : static_cast<int>(UIStackLevel::StackNormal)];
}

int UIManager::IndexIn(const UIStackLayer& layer, std::uint32_t id) {
    const auto it = std::find(layer.screenIds.begin(), layer.screenIds.end(), id);
    return it == layer.screenIds.end() ? -1 : static_cast<int>(it - layer.screenIds.begin());
}

// Recomputes a layer from its id list, bottom to top. Sorting orders are set only from startIndex
// up, where -1 means just the last entry, but depth and visibility are redone for the entire
// layer, since one screen can change them for the others.
void UIManager::RefreshLayer(UIStackLayer& layer, int startIndex) {
    const int count = static_cast<int>(layer.screenIds.size());
    if (count == 0) return;
    if (startIndex == -1) startIndex = count - 1;
    std::vector<UIBase*> screens(count, nullptr);
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        const auto it = screensById_.find(layer.screenIds[i]);
        UIBase* screen = it == screensById_.end() ? nullptr : it->second.Get();
        screens[i] = screen;
        if (!screen) continue;
        if (i >= startIndex) screen->SetSortingOrder(layer.sortingBase + kOrdersPerScreen * i);
        engine::Node& node = screen->GetNode();
        const engine::Vector3 p = node.LocalPosition();
        // Each screen sits in front of the sum of the zDeep values beneath it: values of 100, 50
        // and 0 give z of 0, -100 and -150.
        node.SetLocalPosition({p.x, p.y, -sum});
        sum += screen->zDeep;
    }
    // Walked from the top down. The uppermost full-screen window stays active and everything under
    // it in this layer is switched off; other layers are not touched.
    bool covered = false;
    for (int i = count - 1; i >= 0; --i) {
        if (!screens[i]) continue;
        screens[i]->GetNode().SetActive(!covered);
        if (screens[i]->UIType == UIWindowType::TypeFullScreen) covered = true;
    }
}

void UIManager::CloseAll() {
    // A screen's closing hook may close (or even open) other screens; walk a
    // copy, skip what is no longer open, and go round again for newcomers, so
    // every opened screen gets its closing hook exactly once.
    // What waited for a screen goes with the screens: it was asked of the screens now closing.
    waiting_.clear();
    std::set<const UIBase*> done;
    for (;;) {
        std::vector<engine::ComponentRef<UIBase>> pending;
        for (const auto& [name, ref] : screensByName_) {
            if (ref && !done.contains(ref.Get())) pending.push_back(ref);
        }
        if (pending.empty()) break;
        for (const auto& ref : pending) {
            UIBase* screen = ref.Get();
            if (!screen || done.contains(screen)) continue;
            // An earlier hook in this round may have closed this screen through Close, which has
            // then already run its OnClose.
            const auto it = screensByName_.find(screen->ScreenName());
            if (it == screensByName_.end() || it->second.Get() != screen) continue;
            done.insert(screen);
            screen->OnClose();
            // No fade and no closing sound here, unlike Close.
            screen->GetNode().Destroy();
        }
    }
    screensByName_.clear();
    screensById_.clear();
    for (auto& layer : layers_) layer.screenIds.clear();
}

std::string_view UIManager::LanguageFontPath() const {
    // Only cn takes the Chinese font; every other language shares the other one.
    return localization_->GetLanguage() == TextLanguage::cn ? kCnFontPath : kEuFontPath;
}

void UIManager::ApplyFont(engine::Node& object) {
    const std::string_view path = LanguageFontPath();
    // A reference to the flag of the chosen font, so each of the two is loaded once even if the
    // language changes in between.
    bool& loaded = path == kCnFontPath ? cnFontLoaded_ : euFontLoaded_;
    if (!loaded) {
        // Held for the life of the app: the bundle stays open from here on.
        loader_->LoadPathAsset(path, engine::BundleNaming::AssetNameOfPath(path));
        loaded = true;  // tried once: a missing font is the loader's error, not one per screen
    }
    for (engine::Text* text : object.GetComponentsInChildren<engine::Text>(true)) {
        if (text->GetNode().Tag() == kCustomFontTag) continue;
        text->SetFont(std::string(path));
    }
}

// Each call makes a new tip, and all of them share one sorting order. Null means that the
// template, its tip component or the canvas is missing.
TipMessageUI* UIManager::MakeTip(std::string_view message) {
    engine::Node* parent = canvasRoot_.Get();
    const auto prefab = loader_->LoadPathPrefab(kTipPath, engine::BundleNaming::AssetNameOfPath(kTipPath));
    engine::Node::Ptr object = prefab ? prefab->Instantiate() : nullptr;
    TipMessageUI* tip = object ? object->GetComponent<TipMessageUI>() : nullptr;
    if (!parent || !tip) {
        Log::Error(kChannel, "a tip could not be shown: " + std::string(kTipPath) + " or the UI root is missing");
        // The copy may exist although the tip cannot be shown, for instance when only the canvas
        // is missing, so it is ended here.
        if (object) object->DestroyImmediate();
        return nullptr;
    }
    parent->AddChild(std::move(object), false);
    if (engine::Text* text = tip->msgTxt.Get()) text->SetText(std::string(message));
    if (engine::Canvas* canvas = tip->GetNode().GetComponent<engine::Canvas>()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(tipSortingOrder_);
    }
    return tip;
}

}  // namespace quillfen
