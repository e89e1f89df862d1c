// A copy of a node's list of children, components or roots, taken before a walk that may change
// the list (a handler adds, removes or destroys): the usual few are kept on the stack, so a walk
// of the scene graph makes no heap allocation per node. Holds shared owners, as a copied vector
// would, so a destroyed entry stays alive until the walk is over.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace quillfen::engine {

template <class T, std::size_t N = 8>
class Snapshot {
public:
    explicit Snapshot(const std::vector<std::shared_ptr<T>>& from) : size_(from.size()) {
        if (size_ <= N) {
            // Only the entries there are made (an empty list, the most common, costs nothing).
            data_ = std::uninitialized_copy(from.begin(), from.end(), reinterpret_cast<std::shared_ptr<T>*>(onStack_)) -
                    static_cast<std::ptrdiff_t>(size_);
        } else {
            onHeap_ = from;
            data_ = onHeap_.data();
        }
    }
    ~Snapshot() {
        if (size_ <= N) std::destroy_n(data_, size_);
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    const std::shared_ptr<T>* begin() const { return data_; }
    const std::shared_ptr<T>* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }

private:
    std::size_t size_;
    std::shared_ptr<T>* data_ = nullptr;
    alignas(std::shared_ptr<T>) unsigned char onStack_[N * sizeof(std::shared_ptr<T>)];
    std::vector<std::shared_ptr<T>> onHeap_;
};

}  // namespace quillfen::engine
