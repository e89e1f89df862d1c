#include "config/ShopCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void ShopCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    sortOrder = ConfigParse::ParseInt(cells[1]);
    name.assign(cells[2]);
    desc.assign(cells[3]);
    confirmText.assign(cells[4]);
    spareText1.assign(cells[5]);
    icon.assign(cells[6]);
    spareText2.assign(cells[7]);
    type = static_cast<ShopGoodType>(ConfigParse::ParseStrictInt(cells[8], 8));
    currency = static_cast<CurrencyType>(ConfigParse::ParseStrictInt(cells[9], 9));
    price = ConfigParse::ParseFloatArray(cells[10]);
    spareValue = ConfigParse::ParseFloat(cells[11]);
    spareCount = ConfigParse::ParseInt(cells[12]);
    contentId.assign(cells[13]);
    spareText3.assign(cells[14]);
    count = ConfigParse::ParseInt(cells[15]);
}

}  // namespace quillfen
