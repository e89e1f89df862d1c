// The lazy walk over a graph's nodes (IGraph::GetNodes): bound to the graph's node
// slots, each walk reads them live from slot 0 and can be started again. A graph
// that changes during a walk makes the walk's next step throw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "battle/pathing/GraphModifiedError.h"

namespace quillfen {

// The nodes of all slots in slot order, skipping empty slots and removed nodes.
template <class N>
class GraphNodeSequence {
public:
    using Slots = std::vector<std::shared_ptr<N>>;

    class Iterator {
    public:
        using value_type = std::shared_ptr<N>;
        using difference_type = std::ptrdiff_t;
        using reference = const std::shared_ptr<N>&;
        using pointer = const std::shared_ptr<N>*;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        Iterator(const Slots* slots, const std::uint64_t* version, std::size_t pos)
            : slots_(slots), version_(version), stamp_(*version), pos_(pos) {
            Skip();
        }
        reference operator*() const {
            Check();
            return (*slots_)[pos_];
        }
        Iterator& operator++() {
            Check();
            ++pos_;
            Skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return slots_ == nullptr || pos_ >= slots_->size(); }

    private:
        void Check() const {
            if (*version_ != stamp_) ThrowGraphModified();
        }
        void Skip() {
            while (pos_ < slots_->size() && (!(*slots_)[pos_] || (*slots_)[pos_]->GetIndex() == -1)) ++pos_;
        }
        const Slots* slots_ = nullptr;
        const std::uint64_t* version_ = nullptr;
        std::uint64_t stamp_ = 0;
        std::size_t pos_ = 0;
    };

    GraphNodeSequence(const Slots& slots, const std::uint64_t& version) : slots_(&slots), version_(&version) {}
    Iterator begin() const { return Iterator(slots_, version_, 0); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Slots* slots_;
    const std::uint64_t* version_;
};

}  // namespace quillfen
