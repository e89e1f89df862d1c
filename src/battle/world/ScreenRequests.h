// How battle logic opens and closes screens: by screen type name only, so the
// battle runs headless with no screen code. The UI manager installs a handler
// at start-up; without one a request does nothing. Called by BattleMono and
// the round states.
#pragma once
#include <functional>
#include <string_view>

namespace quillfen {

class ScreenRequests {
public:
    using Handler = std::function<void(std::string_view screenName)>;

    // Replaces both handlers (an empty one drops that kind of request).
    static void SetHandlers(Handler open, Handler close);
    static void Open(std::string_view screenName);
    // Closing a screen that is not open does nothing (the handler's rule).
    static void Close(std::string_view screenName);
};

}  // namespace quillfen
