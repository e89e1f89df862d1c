// Loading a table of 1,000, 10,000 and 100,000 rows through the table store, against
// reading the same file and splitting it on LF and "|" (the least any loader must do),
// in the same run. StoreVsRawSplit reports the ratio of the two ("ratio", at most 2 is
// the aim) and the store's time per row ("store_ns_per_row", flat across the sizes when
// the load is linear in rows).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/RoleCfg.h"
#include "config/TextCfg.h"
#include "core/ConfigParse.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"

namespace {

using quillfen::ConfigTables;

// One folder of tables per row count, written on first use.
const std::filesystem::path& Folder(int rows) {
    static std::map<int, std::filesystem::path> folders;
    const auto known = folders.find(rows);
    if (known != folders.end()) {
        return known->second;
    }
    const std::filesystem::path& folder = folders[rows] = [rows] {
        const std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("quillfen_config_bench_" + std::to_string(rows));
        std::filesystem::create_directories(dir / "Config");
        std::ofstream roles(dir / "Config" / "RoleCfg.txt", std::ios::binary);
        std::ofstream texts(dir / "Config" / "TextCfg.txt", std::ios::binary);
        for (int i = 0; i < rows; ++i) {
            const std::string key = std::string("Role") + std::to_string(i);
            roles << (i > 0 ? "\n" : "") << key << "_1|" << key << "_2|Roles/icon_" << i << "|Name_" << key << "|Desc_"
                  << key << "|" << key << "|1|100||||2.5|1.2|1|2|1|Models/" << key
                  << "|1.5|1.2|2.5|3|550|42|12|8|0|5|0.5|10|5|0|Hit_" << i << "|Skill_" << i << "|Fate_1|Fate_2|";
            texts << (i > 0 ? "\n" : "") << "UI_Text_" << i << "|中文文本" << i << "|English text " << i
                  << "|Русский текст " << i << "|Văn bản " << i;
        }
        return dir;
    }();
    return folder;
}

// Forgetting the tables of the previous iteration is not part of a load.
void ForgetTables(int rows) {
    ConfigTables::SetSource(std::make_shared<quillfen::FolderTextSource>(Folder(rows)));
}

template <class T>
void LoadThroughStore() {
    benchmark::DoNotOptimize(ConfigTables::GetAll<T>().size());
}

std::size_t ReadAndSplit(int rows, const char* table) {
    std::ifstream in(Folder(rows) / "Config" / (std::string(table) + ".txt"), std::ios::binary | std::ios::ate);
    std::string text(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    const std::string_view all(text);
    std::vector<std::string_view> cells;
    std::size_t total = 0;
    std::size_t start = 0;
    while (start <= all.size()) {
        const std::size_t feed = all.find('\n', start);
        const std::size_t end = feed == std::string_view::npos ? all.size() : feed;
        quillfen::ConfigParse::SplitCells(all.substr(start, end - start), cells);
        total += cells.size();
        if (feed == std::string_view::npos) {
            break;
        }
        start = feed + 1;
    }
    return total;
}

template <class T>
void BM_StoreLoad(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Folder(rows);
    for (auto _ : state) {
        state.PauseTiming();
        ForgetTables(rows);
        state.ResumeTiming();
        LoadThroughStore<T>();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

template <class T>
void BM_RawSplit(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Folder(rows);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAndSplit(rows, T::Name.data()));
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

// Both loads timed in every iteration, in alternating order: on even iterations the store loads first and
// the raw read and split follows, on odd ones the other way round, each right after the tables are forgotten.
// So each side runs as often on the pages the forgetting just gave back to the kernel (cold) as on pages the
// other side just used (warm). "ratio" is store time / raw split time over all iterations;
// "ratio_store_first" and "ratio_raw_first" are the same over each half, so the order's weight shows.
template <class T>
void BM_StoreVsRawSplit(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    Folder(rows);
    double store[2] = {0.0, 0.0};  // [0]: iterations where the store went first, [1]: the raw split first
    double raw[2] = {0.0, 0.0};
    std::int64_t iteration = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const int order = static_cast<int>(iteration++ % 2);
        ForgetTables(rows);
        const auto timeStore = [&] {
            const auto t0 = Clock::now();
            LoadThroughStore<T>();
            store[order] += std::chrono::duration<double>(Clock::now() - t0).count();
        };
        const auto timeRaw = [&] {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(ReadAndSplit(rows, T::Name.data()));
            raw[order] += std::chrono::duration<double>(Clock::now() - t0).count();
        };
        if (order == 0) {
            timeStore();
            timeRaw();
        } else {
            timeRaw();
            timeStore();
        }
    }
    const double storeAll = store[0] + store[1];
    const double rawAll = raw[0] + raw[1];
    state.counters["ratio"] = rawAll > 0.0 ? storeAll / rawAll : 0.0;
    state.counters["ratio_store_first"] = raw[0] > 0.0 ? store[0] / raw[0] : 0.0;
    state.counters["ratio_raw_first"] = raw[1] > 0.0 ? store[1] / raw[1] : 0.0;
    state.counters["store_ns_per_row"] = storeAll * 1e9 / (static_cast<double>(state.iterations()) * rows);
    state.counters["raw_ns_per_row"] = rawAll * 1e9 / (static_cast<double>(state.iterations()) * rows);
    state.SetLabel("alternating order: store first on even iterations, raw split first on odd");
}

#define QUILLFEN_TABLE_SIZES ->ArgName("rows")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
BENCHMARK_TEMPLATE(BM_StoreLoad, quillfen::RoleCfg) QUILLFEN_TABLE_SIZES;
BENCHMARK_TEMPLATE(BM_RawSplit, quillfen::RoleCfg) QUILLFEN_TABLE_SIZES;
BENCHMARK_TEMPLATE(BM_StoreVsRawSplit, quillfen::RoleCfg) QUILLFEN_TABLE_SIZES;
BENCHMARK_TEMPLATE(BM_StoreLoad, quillfen::TextCfg) QUILLFEN_TABLE_SIZES;
BENCHMARK_TEMPLATE(BM_RawSplit, quillfen::TextCfg) QUILLFEN_TABLE_SIZES;
BENCHMARK_TEMPLATE(BM_StoreVsRawSplit, quillfen::TextCfg) QUILLFEN_TABLE_SIZES;

}  // namespace
