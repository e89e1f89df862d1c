/*
 * Times one bounded draw; the fixed seed makes every run repeat the same sequence.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"

namespace {

void BM_XorShiftRange(benchmark::State& state) {
    quillfen::engine::XorShift128 r(7);
    for (auto _ : state) benchmark::DoNotOptimize(r.Range(0, 30));
}
BENCHMARK(BM_XorShiftRange);

}  // namespace
