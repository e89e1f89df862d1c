// The handle of a load that completes over later frames (scenes, bundles,
// assets). Progress runs from 0 to 1; a scene load holds at 0.9 until its
// activation is allowed. Completion callbacks run once, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace quillfen::engine {

class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;
    virtual ~AsyncOperation() = default;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }

    // Runs at completion, or at once when already complete.
    void OnCompleted(Callback callback) {
        if (done_) {
            callback(*this);
        } else {
            callbacks_.push_back(std::move(callback));
        }
    }

protected:
    void SetProgress(float progress) { progress_ = progress; }
    void Complete() {
        if (done_) return;
        progress_ = 1.0f;
        done_ = true;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        for (auto& cb : callbacks) cb(*this);
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::vector<Callback> callbacks_;
};

}  // namespace quillfen::engine
