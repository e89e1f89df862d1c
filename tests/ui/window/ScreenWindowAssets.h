// What a window test of the game's screens sets up before it loads a template:
// tweens, the game's asset loader over the built bundles on a persistent
// "GameBase" host, and a text table that answers from the test's own texts
// (each missing key with itself, or with a fallback). The tests take these
// down themselves, as they did before.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "assets/AssetBundleManager.h"
#include "core/Localization.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"
#include "support/SdlWindowFixture.h"

namespace quillfen::test {

inline engine::Node* StartScreenAssets(engine::SceneManager& scenes) {
    engine::TweenManager::Install();
    engine::Node* host = scenes.PersistentScene().CreateRoot("GameBase");
    AssetBundleManager::Instance().Reset(BuiltBundleFolder() + "/");
    AssetBundleManager::Instance().Init(*host);
    return host;
}

inline void UseTestTexts(std::map<std::string, std::string>& texts, std::string fallback = {}) {
    Localization::SetTextRows({[] {}, [&texts, fallback](std::string_view key, TextLanguage) -> const std::string* {
                                   return &texts.try_emplace(std::string(key), fallback.empty() ? std::string(key)
                                                                                                 : fallback)
                                               .first->second;
                               }});
}

}  // namespace quillfen::test
