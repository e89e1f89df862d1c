/*
 * Fills a chapter row from one line by column name. The map and wave ids are stored as text and
 * not looked up here.
 */
#include "config/ChapterCfg.h"

#include "core/ConfigColumns.h"

namespace quillfen {

void ChapterCfg::Parse(std::string_view line) {
    const ConfigCells<ChapterCfg> cells(line);
    cells.Read<"id">(id);
    cells.Read<"name">(name);
    cells.Read<"desc">(desc);
    cells.Read<"image">(image);
    cells.Read<"mapId">(mapId);
    cells.Read<"layerCount">(layerCount);
    cells.Read<"laneCount">(laneCount);
    // The min and max pairs are stored as read; this method does not compare them.
    cells.Read<"minMerges">(minMerges);
    cells.Read<"maxMerges">(maxMerges);
    cells.Read<"minMergeLength">(minMergeLength);
    cells.Read<"maxMergeLength">(maxMergeLength);
    cells.Read<"openingLayer">(openingLayer);
    cells.Read<"startCoins">(startCoins);
    cells.Read<"incomeBonus">(incomeBonus);
    cells.Read<"interestBonus">(interestBonus);
    cells.Read<"minHiddenNodes">(minHiddenNodes);
    cells.Read<"maxHiddenNodes">(maxHiddenNodes);
    // One read fills the whole list of pools.
    cells.Read<"pools">(pools);
    cells.Read<"waveCfgId">(waveCfgId);
}

}  // namespace quillfen
