/*
 * Fills one shop good from its line. Columns are not checked against each other: contentId is
 * stored even when the type is not CardPack.
 */
#include "config/ShopCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void ShopCfg::Parse(std::string_view line) {
    const ConfigCells<ShopCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"sortOrder">(sortOrder);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"confirmText">(confirmText);
    cells.Read<"spareText1">(spareText1);
    cells.Read<"icon">(icon);
    cells.Read<"spareText2">(spareText2);
    // A number without a ShopGoodType name is stored too, so code that branches on the type needs
    // a default case.
    cells.Read<"type">(type);
    cells.Read<"currency">(currency);
    cells.Read<"price">(price);
    cells.Read<"spareValue">(spareValue);
    cells.Read<"spareCount">(spareCount);
    cells.Read<"contentId">(contentId);
    cells.Read<"spareText3">(spareText3);
    cells.Read<"count">(count);
}

}  // namespace quillfen
