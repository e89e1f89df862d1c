// The default key of a system in its container: its class name without
// namespace, declared by the class as `static constexpr std::string_view ClassName`.
//
// A system derived from another system must declare its own ClassName, or it
// would silently be registered and looked up under its base's name; the check
// below compares ClassName with the compiler's name of the type and stops the
// build when they differ.
#pragma once

#include <string_view>

namespace quillfen {

namespace detail {

// The compiler's spelling of T, namespaces included (GCC and Clang).
template <class T>
constexpr std::string_view CompilerTypeName() {
    constexpr std::string_view function = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = function.find(marker) + marker.size();
    constexpr std::size_t end = function.find_first_of(";]", start);
    return function.substr(start, end - start);
}

template <class T>
constexpr std::string_view UnqualifiedTypeName() {
    constexpr std::string_view full = CompilerTypeName<T>();
    constexpr std::size_t colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace detail

template <class T>
concept NamedSystem = requires {
    { T::ClassName } -> std::convertible_to<std::string_view>;
};

template <NamedSystem T>
constexpr std::string_view SystemName() {
    static_assert(std::string_view(T::ClassName) == detail::UnqualifiedTypeName<T>(),
                  "a system must declare its own ClassName, equal to its class name");
    return T::ClassName;
}

}  // namespace quillfen
