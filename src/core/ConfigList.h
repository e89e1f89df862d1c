// ConfigList<T>: a list field of a table row (a run of text cells, a run of
// records), read like a const std::vector<T>. A row of a loaded table has its
// list in the table's own memory (ConfigTableMemory's arena): no allocation per
// row. Every other list owns its elements: one assigned by a test or a tool, one
// parsed outside a table load, and every copy (so a copy stays valid after the
// table is gone). The elements are const: a list changes only as a whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace quillfen {

template <class T>
class ConfigList {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;
    using const_reference = const T&;
    using pointer = const T*;
    using const_pointer = const T*;
    using iterator = const T*;
    using const_iterator = const T*;

    ConfigList() noexcept = default;
    ConfigList(std::initializer_list<T> items) { Own(items.begin(), items.end(), items.size()); }
    // From any sized list whose elements make a T (a std::vector<std::string> for a
    // list of texts).
    template <class Range>
    requires(!std::is_same_v<std::remove_cvref_t<Range>, ConfigList> && std::ranges::sized_range<const Range&> &&
             std::is_constructible_v<T, std::ranges::range_reference_t<const Range&>>) ConfigList(const Range& items) {
        Own(std::ranges::begin(items), std::ranges::end(items), std::ranges::size(items));
    }
    ConfigList(const ConfigList& other) { Own(other.begin(), other.end(), other.size()); }
    ConfigList(ConfigList&& other) {
        if (other.Owned()) {
            data_ = std::exchange(other.data_, nullptr);
            size_ = std::exchange(other.size_, 0);
        } else {
            Own(other.begin(), other.end(), other.size());  // a view of a table's list becomes a list of its own
        }
    }
    ConfigList& operator=(const ConfigList& other) {
        if (this != &other) {
            ConfigList copy(other);
            Swap(copy);
        }
        return *this;
    }
    ConfigList& operator=(ConfigList&& other) {
        if (this != &other) {
            ConfigList moved(std::move(other));
            Swap(moved);
        }
        return *this;
    }
    ~ConfigList() { Free(); }

    // Makes this list view `count` elements made in the arena of the table being
    // loaded; for the table load only. The arena never destroys them, so they must
    // own nothing (texts that view the table, records of numbers).
    void ViewTableList(const T* elements, std::size_t count) {
        Free();
        SetData(elements);
        size_ = Size31(count);
    }
    // Test seam: the table tests check a list views the table's arena instead of owning a copy.
    bool ViewsTableMemory() const noexcept { return size_ != 0 && !Owned(); }

    const T* begin() const noexcept { return data(); }
    const T* end() const noexcept { return data() + size(); }
    const T* data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_ & kSizeBits; }
    bool empty() const noexcept { return size() == 0; }
    const T& operator[](std::size_t i) const noexcept { return data()[i]; }
    const T& front() const noexcept { return data()[0]; }
    const T& back() const noexcept { return data()[size() - 1]; }

    friend bool operator==(const ConfigList& a, const ConfigList& b) { return Equal(a, b); }
    template <class Range>
    requires(!std::is_same_v<std::remove_cvref_t<Range>, ConfigList> &&
             std::ranges::sized_range<const Range&>) friend bool
    operator==(const ConfigList& a, const Range& b) {
        return Equal(a, b);
    }

private:
    // The size's top bit says that the elements are this list's own.
    static constexpr std::uint32_t kOwned = std::uint32_t{1} << 31;
    static constexpr std::uint32_t kSizeBits = kOwned - 1;

    static std::uint32_t Size31(std::size_t size) {
        if (size > kSizeBits) {
            throw std::length_error("a table list longer than 2^31 entries");
        }
        return static_cast<std::uint32_t>(size);
    }
    bool Owned() const noexcept { return (size_ & kOwned) != 0; }
    void SetData(const T* elements) noexcept { data_ = elements; }
    template <class Range>
    static bool Equal(const ConfigList& a, const Range& b) {
        if (a.size() != static_cast<std::size_t>(std::ranges::size(b))) {
            return false;
        }
        auto other = std::ranges::begin(b);
        for (const T& item : a) {
            if (!(item == *other)) {
                return false;
            }
            ++other;
        }
        return true;
    }
    template <class It, class End>
    void Own(It first, End last, std::size_t count) {
        const std::uint32_t size = Size31(count);
        if (size == 0) {
            return;
        }
        std::allocator<T> allocator;
        T* const elements = allocator.allocate(size);
        std::size_t made = 0;
        try {
            for (; first != last && made < size; ++first, ++made) {
                ::new (static_cast<void*>(elements + made)) T(*first);
            }
            if (made != size) {
                throw std::length_error("a list shorter than its size");
            }
        } catch (...) {
            std::destroy_n(elements, made);
            allocator.deallocate(elements, size);
            throw;
        }
        SetData(elements);
        size_ = size | kOwned;
    }
    void Swap(ConfigList& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
    }
    void Free() noexcept {
        if (Owned()) {
            const std::size_t size = this->size();
            T* const elements = const_cast<T*>(data());
            std::destroy_n(elements, size);
            std::allocator<T>().deallocate(elements, size);
        }
        SetData(nullptr);
        size_ = 0;
    }

    const T* data_ = nullptr;
    std::uint32_t size_ = 0;  // the size, with kOwned
};

}  // namespace quillfen
