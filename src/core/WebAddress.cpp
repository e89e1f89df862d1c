/*
 * Accepts an address by its scheme, then its characters, then its host, and refuses at the first
 * test that fails.
 */
#include "core/WebAddress.h"

#include <cctype>
#include <cstddef>

namespace quillfen {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only the text is lowered, so the prefix must be given in lower case.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool WebAddress::IsWebAddress(std::string_view address) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(address, "https://")) {
        hostStart = 8;
    } else if (StartsWithNoCase(address, "http://")) {
        hostStart = 7;
    } else {
        return false;
    }
    for (unsigned char c : address) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
    const std::string_view host =
        address.substr(hostStart, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - hostStart);
    return !host.empty() && host.find('@') == std::string_view::npos;
}

}  // namespace quillfen
