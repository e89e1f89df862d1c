// The game's asset loader as the battle's pools and effect points use it. The
// asset bundle manager implements it; tests use a fake.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace quillfen {

class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;
    // The scene object template at the path (loading its bundle and taking one
    // reference), or null when the path names no prefab; a null result keeps no
    // reference. The template may be shared with later loads of the path: it is
    // only copied, never changed or enabled.
    virtual std::shared_ptr<const engine::Node> LoadPrefab(const std::string& path) = 0;
    // A new, unpooled copy of the prefab at the path, or null.
    virtual engine::Node::Ptr InstantiateAsset(const std::string& path) = 0;
    // Releases one reference to the path's bundle.
    virtual void UnloadBundle(const std::string& path, bool unloadAll) = 0;
};

}  // namespace quillfen
