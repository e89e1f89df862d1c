// ConfigTableMemory: what a loaded table's rows view, owned by the table
// (ConfigTable) and freed with it, after its rows: the table's file text, kept
// whole, which the rows' text fields (ConfigString) view, and one arena in which
// the rows' list fields (ConfigList) are made. A load makes one, marks it as the
// current one of its thread while the rows parse (Scope), and moves it into the
// table only with the rows; a failed load frees it with its rows.
//
// A row parsed with no current memory (one row alone, in a tool or a test), or
// from text outside the current table's, gets fields that own their characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class ConfigTableMemory {
public:
    // Keeps `text`; its characters never move afterwards.
    explicit ConfigTableMemory(std::string text) : text_(std::move(text)) {}
    ConfigTableMemory(const ConfigTableMemory&) = delete;
    ConfigTableMemory& operator=(const ConfigTableMemory&) = delete;

    std::string_view Text() const noexcept { return text_; }
    // Whether `cell` lies wholly inside the kept text.
    bool Holds(std::string_view cell) const noexcept {
        const std::less_equal<const char*> notAfter;
        return notAfter(text_.data(), cell.data()) && notAfter(cell.data() + cell.size(), text_.data() + text_.size());
    }

    // A row viewed the text or took room in the arena; a table none of whose rows
    // did (its fields own their contents) need not keep this memory.
    void MarkUsed() noexcept { used_ = true; }
    bool Used() const noexcept { return used_; }

    // Room for `count` elements of T in the arena, valid as long as this memory.
    // Nothing made there is ever destroyed: it must own nothing.
    template <class T>
    T* Allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        used_ = true;
        const std::size_t size = count * sizeof(T);
        const std::size_t pad = static_cast<std::size_t>(-reinterpret_cast<std::uintptr_t>(next_) & (alignof(T) - 1));
        if (next_ != nullptr && pad + size <= left_) [[likely]] {
            std::byte* const at = next_ + pad;
            next_ = at + size;
            left_ -= pad + size;
            return reinterpret_cast<T*>(at);
        }
        return static_cast<T*>(Bytes(size, alignof(T)));
    }

    // The memory of the table this thread is loading, or null.
    static ConfigTableMemory* Current() noexcept { return current_; }

    // Makes a memory the current one of this thread while it lives.
    class Scope {
    public:
        explicit Scope(ConfigTableMemory* memory) noexcept : previous_(current_) { current_ = memory; }
        ~Scope() { current_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ConfigTableMemory* previous_;
    };

private:
    // Room in a new chunk (the current one has too little left).
    void* Bytes(std::size_t size, std::size_t alignment);

    // constinit: readers in other files then load it directly, with no call to
    // see whether it was made yet (a row parse reads it once a row).
    static thread_local constinit ConfigTableMemory* current_;

    std::string text_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t chunkSize_ = 0;
    bool used_ = false;
};

}  // namespace quillfen
