// The lazy walk over a graph's stored edges (IGraph::GetEdges): bound to the
// graph's edge lists, each walk reads them live from slot 0 and can be started
// again. A graph that changes during a walk makes the walk's next step throw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "battle/pathing/GraphModifiedError.h"

namespace quillfen {

// Every stored edge: list by list in slot order, each list in stored order.
template <class E>
class GraphEdgeSequence {
public:
    using Lists = std::vector<std::vector<std::shared_ptr<E>>>;

    class Iterator {
    public:
        using value_type = std::shared_ptr<E>;
        using difference_type = std::ptrdiff_t;
        using reference = const std::shared_ptr<E>&;
        using pointer = const std::shared_ptr<E>*;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        Iterator(const Lists* lists, const std::uint64_t* version)
            : lists_(lists), version_(version), stamp_(*version) {
            Skip();
        }
        reference operator*() const {
            Check();
            return (*lists_)[list_][pos_];
        }
        Iterator& operator++() {
            Check();
            ++pos_;
            Skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return lists_ == nullptr || list_ >= lists_->size(); }

    private:
        void Check() const {
            if (*version_ != stamp_) ThrowGraphModified();
        }
        void Skip() {
            while (list_ < lists_->size() && pos_ >= (*lists_)[list_].size()) {
                ++list_;
                pos_ = 0;
            }
        }
        const Lists* lists_ = nullptr;
        const std::uint64_t* version_ = nullptr;
        std::uint64_t stamp_ = 0;
        std::size_t list_ = 0;
        std::size_t pos_ = 0;
    };

    GraphEdgeSequence(const Lists& lists, const std::uint64_t& version) : lists_(&lists), version_(&version) {}
    Iterator begin() const { return Iterator(lists_, version_); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Lists* lists_;
    const std::uint64_t* version_;
};

}  // namespace quillfen
