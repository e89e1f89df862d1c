// The handle of an asynchronous asset read from an open bundle, started by
// BundleStorage::LoadAssetAsync. Done once the storage completes it between
// frames; the asset is then there, or none when the bundle holds no such asset.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/AsyncOperation.h"

namespace quillfen::engine {

class AssetRequest final : public AsyncOperation {
public:
    explicit AssetRequest(std::string assetName) : assetName_(std::move(assetName)) {}

    const std::string& AssetName() const { return assetName_; }
    const std::optional<Asset>& GetAsset() const { return asset_; }

private:
    friend class BundleStorage;
    void Finish(std::optional<Asset> asset) {
        asset_ = std::move(asset);
        Complete();
    }

    std::string assetName_;
    std::optional<Asset> asset_;
};

}  // namespace quillfen::engine
