#include "config/EquipmentCfg.h"

#include "core/ConfigParse.h"

namespace quillfen {

void EquipmentCfg::Parse(std::string_view line) {
    const ConfigParse::Cells cells = ConfigParse::SplitLine(line);
    ConfigParse::RequireCells(cells, LeastCells);
    id.assign(cells[0]);
    type = ConfigParse::ParseInt(cells[1]);
    name.assign(cells[2]);
    desc.assign(cells[3]);
    icon.assign(cells[4]);
    level = ConfigParse::ParseInt(cells[5]);
    className.assign(cells[6]);
    upgradeId.assign(cells[7]);
    skillId.assign(cells[8]);
    price = ConfigParse::ParseInt(cells[9]);
    sortOrder = ConfigParse::ParseInt(cells[10]);
    inShop = ConfigParse::ParseBool(cells[11]);
    shopPrice = ConfigParse::ParseInt(cells[12]);
    sellPrice = ConfigParse::ParseInt(cells[13]);
    shopMinLevel = ConfigParse::ParseInt(cells[14]);
    shopWeight = ConfigParse::ParseFloat(cells[15]);
    effectText.assign(cells[16]);
    properties = ConfigParse::ParseRecords<PropertyData>(cells, 17, 22, 2);
}

}  // namespace quillfen
