// The ad rewards as the layers below the app reach them: the coins a rewarded
// view pays during a run. (The analytics events go to the IAnalytics the app
// registers in the battle and lobby containers.) Install fills those handlers
// (keeping the others each table holds); Remove empties them.
#pragma once

namespace quillfen {

class AppServices {
public:
    AppServices() = delete;
    static void Install();
    static void Remove();
};

}  // namespace quillfen
