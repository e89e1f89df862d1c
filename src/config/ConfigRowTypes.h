// ConfigRowTypes: the closed list of the game's row types. RegisterAll adds
// every one of them to ConfigRowRegistry, so tools can load tables by name;
// called once at start-up and by the data validator.
#pragma once

#include <string_view>
#include <vector>

namespace quillfen {

class ConfigRowTypes {
public:
    static void RegisterAll();
    // The names of all row types, in the order of the table catalogue.
    static const std::vector<std::string_view>& Names();
};

}  // namespace quillfen
