// One saved edge of the explore map: its unique id and the indices of its two
// end nodes. Items of ExploreMapData.edges; the explore map rebuilds the edge
// from it with cost 1 and then sets its id.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillfen {

class ExploreMapEdgeRecord {
public:
    static constexpr std::string_view ClassName = "ExploreMapEdgeRecord";
    std::int32_t index = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
        v.Value("index", self.index);
        v.Value("from", self.from);
        v.Value("to", self.to);
    }

    bool operator==(const ExploreMapEdgeRecord&) const = default;
};

}  // namespace quillfen
