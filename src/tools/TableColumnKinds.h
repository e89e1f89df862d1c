// TableColumnKinds: the lenient number columns of every table, so the data
// validator can warn where a bad cell would silently read as 0. Record cells
// carry the record's group (first cell and width): they are read only when the
// group lies wholly inside the line and is not blank. Strict columns are not
// listed; a bad strict cell already fails the load.
#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace quillfen {

enum class NumberCell { Int, Float, IntList, FloatList };

struct NumberColumn {
    int column;
    NumberCell kind;
    int groupFirst;  // -1 for a plain column
    int groupWidth;
};

class TableColumnKinds {
public:
    TableColumnKinds() = delete;
    static const std::map<std::string_view, std::vector<NumberColumn>>& Lenient();
};

}  // namespace quillfen
