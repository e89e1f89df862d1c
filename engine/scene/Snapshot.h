// A copy of a node's list of children, components or roots, taken before a walk that may change
// the list (a handler adds, removes or destroys): the usual few are kept on the stack, so a walk
// of the scene graph makes no heap allocation per node. Holds shared owners, as a copied vector
// would, so a destroyed entry stays alive until the walk is over.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace quillfen::engine {

template <class T, std::size_t N = 8>
class Snapshot {
public:
    explicit Snapshot(const std::vector<std::shared_ptr<T>>& from) : size_(from.size()) {
        if (size_ <= N) {
            for (std::size_t i = 0; i < size_; ++i) onStack_[i] = from[i];
        } else {
            onHeap_ = from;
        }
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    const std::shared_ptr<T>* begin() const { return size_ <= N ? onStack_.data() : onHeap_.data(); }
    const std::shared_ptr<T>* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }

private:
    std::size_t size_;
    std::array<std::shared_ptr<T>, N> onStack_{};
    std::vector<std::shared_ptr<T>> onHeap_;
};

}  // namespace quillfen::engine
