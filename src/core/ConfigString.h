// ConfigString: a text field of a table row. A row of a loaded table views its
// cell in the table's own copy of the file text (ConfigTableMemory), which lives
// exactly as long as the rows: no allocation and no copy per cell. Every other
// value owns its characters: one assigned by a test or a tool, one parsed from a
// line outside a table load, and every copy (a copy of a row's field never views
// the table, so it stays valid after the table is gone).
//
// Read it as a std::string_view (implicit), compare it with any text, append it
// to a std::string; str() makes a std::string where one is needed. The
// characters are not followed by a NUL: there is no c_str().
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace quillfen {

class ConfigString {
public:
    ConfigString() noexcept = default;
    ConfigString(std::string_view text) { Own(text); }
    ConfigString(const char* text) { Own(text); }
    ConfigString(const std::string& text) { Own(text); }
    ConfigString(const ConfigString& other) { Own(other.view()); }
    ConfigString(ConfigString&& other) {
        if (other.Owned()) {
            Steal(other);
        } else {
            Own(other.view());  // a view of a table's text becomes a value of its own
        }
    }
    ConfigString& operator=(const ConfigString& other) {
        if (this != &other) {
            ConfigString copy(other);
            Swap(copy);
        }
        return *this;
    }
    ConfigString& operator=(ConfigString&& other) {
        if (this != &other) {
            ConfigString moved(std::move(other));
            Swap(moved);
        }
        return *this;
    }
    ~ConfigString() { Free(); }

    // Makes this field view `cell`, which must lie in the text of the table being
    // loaded (ConfigCells checks that); for the table load only.
    void ViewTableText(std::string_view cell) {
        if (Owned()) [[unlikely]] {
            Free();
        }
        SetData(cell.data());
        size_ = Size31(cell.size());
    }
    // Test seam: the table tests check a text views the table's kept file instead of owning a copy.
    // Whether the characters are the table's (false for an empty value).
    bool ViewsTableText() const noexcept { return size_ != 0 && !Owned(); }

    void clear() noexcept { Free(); }

    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }
    std::string str() const { return std::string(view()); }

    const char* data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_ & kSizeBits; }
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    char operator[](std::size_t i) const noexcept { return data()[i]; }
    bool starts_with(std::string_view prefix) const noexcept { return view().starts_with(prefix); }
    bool ends_with(std::string_view suffix) const noexcept { return view().ends_with(suffix); }
    std::size_t find(std::string_view part, std::size_t from = 0) const noexcept { return view().find(part, from); }
    std::size_t find(char c, std::size_t from = 0) const noexcept { return view().find(c, from); }
    std::string_view substr(std::size_t from, std::size_t count = std::string_view::npos) const {
        return view().substr(from, count);
    }

    friend bool operator==(const ConfigString& a, const ConfigString& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const ConfigString& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const ConfigString& a, const char* b) noexcept { return a.view() == std::string_view(b); }
    friend bool operator==(const ConfigString& a, const std::string& b) noexcept { return a.view() == b; }
    friend std::strong_ordering operator<=>(const ConfigString& a, const ConfigString& b) noexcept {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(const ConfigString& a, std::string_view b) noexcept {
        return a.view() <=> b;
    }
    friend std::strong_ordering operator<=>(const ConfigString& a, const char* b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const ConfigString& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const std::string& a, const ConfigString& b) { return Join(a, b.view()); }
    friend std::string operator+(std::string&& a, const ConfigString& b) { return std::move(a.append(b.view())); }
    friend std::string operator+(const char* a, const ConfigString& b) { return Join(a, b.view()); }
    friend std::string operator+(char a, const ConfigString& b) { return Join(std::string_view(&a, 1), b.view()); }
    friend std::string operator+(const ConfigString& a, const std::string& b) { return Join(a.view(), b); }
    friend std::string operator+(const ConfigString& a, const char* b) { return Join(a.view(), b); }
    friend std::string operator+(const ConfigString& a, char b) { return Join(a.view(), std::string_view(&b, 1)); }
    friend std::string operator+(const ConfigString& a, const ConfigString& b) { return Join(a.view(), b.view()); }

    friend std::ostream& operator<<(std::ostream& out, const ConfigString& text) { return out << text.view(); }

private:
    // The size's top bit says that the characters are this value's own.
    static constexpr std::uint32_t kOwned = std::uint32_t{1} << 31;
    static constexpr std::uint32_t kSizeBits = kOwned - 1;

    static std::uint32_t Size31(std::size_t size) {
        if (size > kSizeBits) {
            throw std::length_error("a table text cell longer than 2 GiB");
        }
        return static_cast<std::uint32_t>(size);
    }
    bool Owned() const noexcept { return (size_ & kOwned) != 0; }
    void SetData(const char* text) noexcept { data_ = text; }
    static std::string Join(std::string_view a, std::string_view b) {
        std::string joined;
        joined.reserve(a.size() + b.size());
        joined.append(a).append(b);
        return joined;
    }
    void Own(std::string_view text) {
        const std::uint32_t size = Size31(text.size());
        if (size == 0) {
            return;
        }
        char* const copy = new char[size];
        std::memcpy(copy, text.data(), size);
        SetData(copy);
        size_ = size | kOwned;
    }
    void Steal(ConfigString& other) noexcept {
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    void Swap(ConfigString& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
    }
    void Free() noexcept {
        if (Owned()) {
            delete[] data();
        }
        SetData(nullptr);
        size_ = 0;
    }

    const char* data_ = nullptr;
    std::uint32_t size_ = 0;  // the size, with kOwned
};

}  // namespace quillfen

template <>
struct std::hash<quillfen::ConfigString> {
    std::size_t operator()(const quillfen::ConfigString& text) const noexcept {
        return std::hash<std::string_view>()(text.view());
    }
};
