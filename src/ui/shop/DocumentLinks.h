// The privacy policy and terms of service documents that the home shop
// screens open in the device's browser. The two addresses are build settings
// (UiFormat); only an http or https address with a host is ever handed to the
// browser, anything else is logged and refused.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillfen {

class DocumentLinks {
public:
    using Opener = std::function<void(const std::string& address)>;

    DocumentLinks() = delete;

    // True for "http://host..." or "https://host..." without spaces or control characters.
    static bool IsOpenable(std::string_view address);
    // Hands an openable address to the browser; false (logged) otherwise or without a browser.
    static bool Open(std::string_view address);
    static bool OpenPrivacyPolicy();
    static bool OpenTermsOfService();
    // The platform's browser; the app installs it (tests record the addresses).
    static void SetOpener(Opener opener) { opener_ = std::move(opener); }

private:
    static inline Opener opener_;
};

}  // namespace quillfen
