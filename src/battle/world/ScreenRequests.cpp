/*
 * Keeps the two installed callbacks in function-local statics and forwards each screen request to
 * the matching one, passing the name through untouched.
 */
#include "battle/world/ScreenRequests.h"

#include <utility>

namespace quillfen {

namespace {
// Built on the first call, so it is ready even when static start-up code elsewhere installs the
// handlers.
ScreenRequests::Handler& OpenHandler() {
    static ScreenRequests::Handler handler;
    return handler;
}
ScreenRequests::Handler& CloseHandler() {
    static ScreenRequests::Handler handler;
    return handler;
}
}  // namespace

void ScreenRequests::SetHandlers(Handler open, Handler close) {
    OpenHandler() = std::move(open);
    CloseHandler() = std::move(close);
}

void ScreenRequests::Open(std::string_view screenName) {
    if (OpenHandler()) OpenHandler()(screenName);
}

void ScreenRequests::Close(std::string_view screenName) {
    if (CloseHandler()) CloseHandler()(screenName);
}

}  // namespace quillfen
