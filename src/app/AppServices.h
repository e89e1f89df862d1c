// The analytics facade as the layers below the app reach it: the run modes'
// and the explore run's analytics events (the lobby's events go through the
// lobby container's screen services, which MetaSystemHub registers). Install
// fills those handlers (keeping the others each table holds); Remove empties
// them.
#pragma once

namespace quillfen {

class AppServices {
public:
    AppServices() = delete;
    static void Install();
    static void Remove();
};

}  // namespace quillfen
