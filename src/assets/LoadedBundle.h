// The loader's record of one open bundle: the bundle as read from its file,
// its reference count, and the prefab templates parsed from it so far (so a
// screen opened again does not parse its JSON again). Created and owned only
// by AssetBundleManager, with the inert node copies made from those templates for
// the object pools to copy (so a battle's pools do not build their templates again); closing the bundle drops the record with its cache,
// unless the loader keeps it for the bundle's next open (see AssetBundleManager).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleStorage.h"
#include "engine/prefab/Prefab.h"

namespace quillfen {

class LoadedBundle {
public:
    explicit LoadedBundle(std::shared_ptr<const engine::Bundle> openBundle) : bundle(std::move(openBundle)) {}

    std::shared_ptr<const engine::Bundle> bundle;
    // 0 when made; 1 once registered. May fall to 0 or below and the record stay
    // (a release while the bundle's asynchronous read is still settling).
    std::int32_t refCount = 0;
    std::map<std::string, std::shared_ptr<const engine::Prefab>, std::less<>> prefabs;
    // Inert copies of those templates that pools copy from (AssetBundleManager::LoadTemplate): made once
    // while the record lives, never enabled, their animators not registered.
    std::map<std::string, std::shared_ptr<const engine::Node>, std::less<>> templates;
    // The file as it was just before it was read; none for a bundle read asynchronously.
    std::optional<engine::BundleFileStamp> stamp;
    // While the loader keeps the closed record: when it was kept (the oldest goes first).
    std::uint64_t keptOrder = 0;
};

}  // namespace quillfen
