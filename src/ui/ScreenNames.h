// The class names of the screens that a screen in another folder of the UI asks for by name (is it open?),
// so that it need not include that screen's header. Each of these screens takes its ClassName from here.
#pragma once

#include <string_view>

namespace quillfen {

struct ScreenNames {
    static constexpr std::string_view ExploreMapUI = "ExploreMapUI";
};

}  // namespace quillfen
