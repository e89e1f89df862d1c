// The game's map noise moves the map's
// nodes so that none comes onto another: for every shipped chapter's lanes and
// layers and every offset a map can draw, the nodes' buttons stand apart, as
// the map screen places them (its margins, spacing and frame clamp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "config/ChapterCfg.h"
#include "core/ConfigTables.h"
#include "explore/map/ExploreMapPainter.h"
#include "support/ShippedTables.h"
#include "ui/explore/ExploreMapUI.h"

namespace quillfen {
namespace {

class MapNoiseTest : public test::ShippedTablesTest {};

TEST_F(MapNoiseTest, NoTwoNodesOfAnyShippedMapComeOntoOneAnother) {
    // The painter the map screen owns, over the game's map noise.
    const ExploreMapPainter painter;
    // The map frame at the reference display, and the node template's button.
    constexpr float frameHeight = 1080.0f;
    constexpr float nodeSize = 150.0f;
    const auto& chapters = ConfigTables::GetAll<ChapterCfg>();
    ASSERT_FALSE(chapters.empty());
    float closest = 1e9f;
    std::string where;
    for (const ChapterCfg* chapter : chapters) {
        const int lanes = std::max(chapter->laneCount, 1);
        const float laneSpacing = (frameHeight - ExploreMapUI::TopMargin) / static_cast<float>(lanes);
        // A map's offset is (a draw in [0, 1) x 100, a draw x 10).
        for (int ox = 0; ox <= 100; ox += 4) {
            for (int oy = 0; oy <= 10; oy += 2) {
                const engine::Vector3 offset{static_cast<float>(ox), static_cast<float>(oy), 0.0f};
                std::vector<engine::Vector3> nodes;
                for (int depth = 0; depth <= chapter->layerCount; ++depth) {
                    std::vector<float> lanePositions;
                    if (depth < chapter->layerCount) {
                        for (int lane = 0; lane < lanes; ++lane) lanePositions.push_back(static_cast<float>(lane));
                    } else {
                        lanePositions.push_back(static_cast<float>(lanes - 1) * 0.5f);  // the final node
                    }
                    for (float lane : lanePositions) {
                        const engine::Vector3 base{
                            ExploreMapUI::SideMargin + ExploreMapUI::LayerSpacing * static_cast<float>(depth),
                            lane * laneSpacing + ExploreMapUI::BottomMargin, 0.0f};
                        engine::Vector3 p = painter.JitterPosition(base, offset);
                        p.y = std::min(std::max(p.y, ExploreMapUI::BottomMargin), frameHeight - ExploreMapUI::TopMargin);
                        nodes.push_back(p);
                    }
                }
                for (std::size_t a = 0; a < nodes.size(); ++a) {
                    for (std::size_t b = a + 1; b < nodes.size(); ++b) {
                        const float apart =
                            std::max(std::fabs(nodes[a].x - nodes[b].x), std::fabs(nodes[a].y - nodes[b].y));
                        if (apart < closest) {
                            closest = apart;
                            where = chapter->id + " at offset (" + std::to_string(ox) + ", " + std::to_string(oy) + ")";
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(closest, nodeSize) << "two nodes " << closest << " apart, " << where;
}

}  // namespace
}  // namespace quillfen
