// ConfigTextSource: where the table store gets the text of a resource path
// ("Config/RoleCfg"). The store owns one source; the game plugs in the bundle
// loader, tools and tests a folder or an in-memory source. Main thread only.
#pragma once

#include <string>

namespace quillfen {

struct ConfigText {
    bool ok = false;
    std::string text;   // the whole asset text when ok
    std::string error;  // why it could not be read when not ok
};

class ConfigTextSource {
public:
    virtual ~ConfigTextSource() = default;

    // The text of the asset at `path`, or a failure with a reason.
    virtual ConfigText Load(const std::string& path) = 0;
    // Lets go of the asset of `path`; called after every Load, failed or not.
    virtual void Release(const std::string& path) = 0;
};

}  // namespace quillfen
