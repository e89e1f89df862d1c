#include "ui/framework/DevicePlatform.h"

#include <cctype>
#include <utility>

#include "engine/core/Log.h"

namespace quillfen {
namespace {

constexpr std::string_view kChannel = "ui";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

DevicePlatform::DevicePlatform(KeyProbe keyHeld, UrlOpener openUrl)
    : keyHeld_(std::move(keyHeld)), openUrl_(std::move(openUrl)) {}

bool DevicePlatform::KeyHeld(DeviceKey key) const {
    return keyHeld_ && keyHeld_(key);
}

bool DevicePlatform::OpenUrl(std::string_view address) const {
    if (!IsWebAddress(address)) {
        engine::Log::Warning(kChannel, "Not a web address, not opened: " + std::string(address));
        return false;
    }
    if (!openUrl_) {
        engine::Log::Info(kChannel, "No browser on this device; would open " + std::string(address));
        return true;
    }
    openUrl_(std::string(address));
    return true;
}

bool DevicePlatform::IsWebAddress(std::string_view address) {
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
