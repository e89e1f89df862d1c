// The handle of an asynchronous bundle read started by BundleStorage::OpenAsync.
// Done once the storage completes it between frames; the bundle is then ready,
// or null when the file was missing or refused (the error is already logged).
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Bundle.h"
#include "engine/core/AsyncOperation.h"

namespace quillfen::engine {

class BundleRequest final : public AsyncOperation {
public:
    explicit BundleRequest(std::string bundleName) : bundleName_(std::move(bundleName)) {}

    const std::string& BundleName() const { return bundleName_; }
    // Null until done, and after a failed read.
    const std::shared_ptr<const Bundle>& GetBundle() const { return bundle_; }

private:
    friend class BundleStorage;
    void Finish(std::shared_ptr<const Bundle> bundle) {
        bundle_ = std::move(bundle);
        Complete();
    }

    std::string bundleName_;
    std::shared_ptr<const Bundle> bundle_;
};

}  // namespace quillfen::engine
