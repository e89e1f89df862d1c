// What the honors ask of the explore map: one more enemy of a RoleCfg row on
// every fight node of the current map. The explore map system implements it
// and is registered under "ExploreMapSystem".
#pragma once
#include <string>
#include <string_view>

namespace quillfen {

class IExploreMap {
public:
    static constexpr std::string_view ClassName = "IExploreMap";
    static constexpr std::string_view RegisteredName = "ExploreMapSystem";

    virtual ~IExploreMap() = default;
    virtual void AddExtraEnemy(const std::string& roleRowId) = 0;
};

}  // namespace quillfen
