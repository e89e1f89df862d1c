#include "ui/shop/DocumentLinks.h"

#include <cctype>

#include "engine/core/Log.h"
#include "ui/widgets/UiFormat.h"

namespace quillfen {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool DocumentLinks::IsOpenable(std::string_view address) {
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

bool DocumentLinks::Open(std::string_view address) {
    if (!IsOpenable(address)) {
        engine::Log::Warning("ui", "Not a web address, not opened: " + std::string(address));
        return false;
    }
    if (!opener_) {
        engine::Log::Info("ui", "No browser to open " + std::string(address));
        return false;
    }
    opener_(std::string(address));
    return true;
}

bool DocumentLinks::OpenPrivacyPolicy() {
    return Open(UiFormat::PrivacyPolicyUrl());
}

bool DocumentLinks::OpenTermsOfService() {
    return Open(UiFormat::TermsOfServiceUrl());
}

}  // namespace quillfen
