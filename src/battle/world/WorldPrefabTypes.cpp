/*
 * Tells the prefab registry how to build the three component types listed in Entries. Two are
 * plain; the Animator goes through MakeAnimator, which asks ControllerAt for the controller its
 * property names. ControllerAt reads and parses a path on its first request and serves later ones
 * from a process-wide cache, so animators with the same path share one read-only controller.
 */
#include "battle/world/WorldPrefabTypes.h"

#include <map>
#include <memory>

#include "assets/AssetBundleManager.h"
#include "battle/world/AnimCaller.h"
#include "battle/world/LogicGameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/BundleNaming.h"
#include "engine/core/Log.h"
#include "engine/prefab/PrefabProperties.h"
#include "engine/prefab/PrefabRegistry.h"
#include "engine/prefab/PrefabTypeList.h"

namespace quillfen {

namespace {

constexpr std::string_view Channel = "WorldPrefabs";

// Parsed controllers by path; a path that gave none is kept as none, so it is reported once.
std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>>& Controllers() {
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> controllers;
    return controllers;
}

std::optional<std::string> ReadText(std::string_view path) {
    const std::optional<engine::Asset> asset = AssetBundleManager::LoadAsset(path);
    if (!asset) return std::nullopt;
    // Copied out so that the text outlives the local asset.
    return std::string(asset->Text());
}

std::shared_ptr<const engine::AnimatorController> ControllerAt(const std::string& path) {
    auto& controllers = Controllers();
    // The entry is tested, not its pointer: a cached null is a remembered failure, so the path is
    // not read again and the error is not repeated.
    if (const auto found = controllers.find(path); found != controllers.end()) return found->second;
    std::shared_ptr<const engine::AnimatorController> controller;
    // The path comes from prefab data: nothing that could leave the bundle folder is read.
    if (!engine::BundleNaming::IsSafeResourcePath(path)) {
        engine::Log::Error(Channel, "Unsafe animator controller path \"" + path + "\"");
    } else if (const std::optional<std::string> text = ReadText(path)) {
        controller = engine::AnimatorController::Parse(*text, path);
    } else {
        engine::Log::Error(Channel, "No animator controller at \"" + path + "\"");
    }
    controllers.emplace(path, controller);
    return controller;
}

std::shared_ptr<engine::Component> MakeAnimator(const engine::PrefabProperties& properties) {
    auto animator = std::make_shared<engine::Animator>();
    const std::string path = properties.GetString("controller", "");
    if (path.empty()) {
        properties.Warn("controller", "is not set; the animator plays nothing");
    } else if (auto controller = ControllerAt(path)) {
        animator->SetController(std::move(controller));
    }
    // Returned even without a controller, so a wrong path costs the animation and not the
    // component.
    return animator;
}

// Register and Names both read this list, so a type added here shows up in both.
std::vector<engine::PrefabType> Entries() {
    return {{LogicGameObject::ClassName, &engine::PrefabTypeList::Plain<LogicGameObject>},
            {AnimCaller::ClassName, &engine::PrefabTypeList::Plain<AnimCaller>},
            {"Animator", &MakeAnimator}};
}

}  // namespace

void WorldPrefabTypes::Register() {
    engine::PrefabTypeList::RegisterAll(Entries());
}

std::vector<std::string> WorldPrefabTypes::Names() {
    return engine::PrefabTypeList::NamesOf(Entries());
}

}  // namespace quillfen
