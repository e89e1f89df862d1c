// Whether a text is a plain web page address: http or https, a host with no user name, and nothing a
// system browser or shell would read as more (no white space, no control character). The device's
// browser and the game-services platform both open only such addresses.
#pragma once

#include <string_view>

namespace quillfen {

class WebAddress {
public:
    WebAddress() = delete;

    static bool IsWebAddress(std::string_view address);
};

}  // namespace quillfen
