// The handle of a load that completes over later frames (scenes, bundles,
// assets). Progress runs from 0 to 1; a scene load holds at 0.9 until its
// activation is allowed. Completion callbacks run once, on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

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
        // One failing listener must not keep the others from hearing of the completion.
        for (auto& cb : callbacks) {
            try {
                cb(*this);
            } catch (const std::exception& e) {
                Log::Error("engine", std::string("completion callback threw: ") + e.what());
            }
        }
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    std::vector<Callback> callbacks_;
};

}  // namespace quillfen::engine
