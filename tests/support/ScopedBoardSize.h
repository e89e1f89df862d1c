// Keeps the battlefield graph's process-wide board size (and so its neighbour
// table) as it is when made and puts it back when it goes, for tests that
// build boards from map rows of other sizes.
#pragma once

#include "battle/board/BattlefieldGraph.h"

namespace quillfen::test {

class ScopedBoardSize {
public:
    ScopedBoardSize() : width_(BattlefieldGraph::width), height_(BattlefieldGraph::height) {}
    ~ScopedBoardSize() { BattlefieldGraph::RestoreSize(width_, height_); }
    ScopedBoardSize(const ScopedBoardSize&) = delete;
    ScopedBoardSize& operator=(const ScopedBoardSize&) = delete;

private:
    int width_;
    int height_;
};

}  // namespace quillfen::test
