/*
 * Fetches a config text through the bundle loader, with Load taking the text and Release giving
 * the bundle back.
 */
#include "assets/BundleConfigTextSource.h"

#include "assets/AssetBundleManager.h"
#include "engine/assets/BundleNaming.h"

namespace quillfen {

using engine::BundleNaming;

ConfigText BundleConfigTextSource::Load(const std::string& path) {
    ConfigText result;
    if (loader_ == nullptr) {
        result.error = "the bundle loader is gone";
        return result;
    }
    const auto asset = loader_->LoadPathAsset(path, BundleNaming::AssetNameOfPath(path));
    if (!asset) {
        result.error = "no text asset in the bundle " + BundleNaming::BundleNameOfPath(path);
        return result;
    }
    result.ok = true;
    // The result holds its own string, so it stays usable after Release closes the bundle.
    result.text = std::string(asset->Text());
    return result;
}

void BundleConfigTextSource::Release(const std::string& path) {
    // A path that fails the check is dropped silently.
    if (loader_ == nullptr || !BundleNaming::IsSafeResourcePath(path)) return;
    loader_->ReleaseBundle(std::string(BundleNaming::kResourcePrefix) + path, true);
}

}  // namespace quillfen
