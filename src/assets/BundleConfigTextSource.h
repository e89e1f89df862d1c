// BundleConfigTextSource: the table store's text source in the game: the text
// of "Config/<RowType>" comes from its bundle through the bundle loader, and
// the bundle is closed with unload-all on as soon as the rows are parsed.
// Made and installed by AssetBundleManager::Init; the loader detaches it when
// it goes away, after which loads fail with a reason instead of reaching it.
#pragma once

#include <string>

#include "core/ConfigTextSource.h"

namespace quillfen {

class AssetBundleManager;

class BundleConfigTextSource final : public ConfigTextSource {
public:
    explicit BundleConfigTextSource(AssetBundleManager& loader) : loader_(&loader) {}

    ConfigText Load(const std::string& path) override;
    void Release(const std::string& path) override;
    void Detach() { loader_ = nullptr; }

private:
    AssetBundleManager* loader_;
};

}  // namespace quillfen
