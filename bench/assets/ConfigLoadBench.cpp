// Loading a table of 10,000 rows through the table store, against reading the
// same file and splitting it on LF and "|" (the least any loader must do), in
// the same run. StoreVsRawSplit reports the ratio of the two per iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

constexpr int kRows = 10000;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillfen_config_bench";
        std::filesystem::create_directories(dir / "Config");
        std::ofstream roles(dir / "Config" / "RoleCfg.txt", std::ios::binary);
        std::ofstream texts(dir / "Config" / "TextCfg.txt", std::ios::binary);
        for (int i = 0; i < kRows; ++i) {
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
void ForgetTables() {
    ConfigTables::SetSource(std::make_shared<quillfen::FolderTextSource>(Folder()));
}

template <class T>
void LoadThroughStore() {
    benchmark::DoNotOptimize(ConfigTables::GetAll<T>().size());
}

std::size_t ReadAndSplit(const char* table) {
    std::ifstream in(Folder() / "Config" / (std::string(table) + ".txt"), std::ios::binary | std::ios::ate);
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
    Folder();
    for (auto _ : state) {
        state.PauseTiming();
        ForgetTables();
        state.ResumeTiming();
        LoadThroughStore<T>();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

template <class T>
void BM_RawSplit(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadAndSplit(T::Name.data()));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Both loads timed in every iteration; "ratio" is store time / raw split time.
template <class T>
void BM_StoreVsRawSplit(benchmark::State& state) {
    Folder();
    double store = 0.0;
    double raw = 0.0;
    for (auto _ : state) {
        ForgetTables();
        const auto t0 = std::chrono::steady_clock::now();
        LoadThroughStore<T>();
        const auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadAndSplit(T::Name.data()));
        const auto t2 = std::chrono::steady_clock::now();
        store += std::chrono::duration<double>(t1 - t0).count();
        raw += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["ratio"] = raw > 0.0 ? store / raw : 0.0;
}

BENCHMARK_TEMPLATE(BM_StoreLoad, quillfen::RoleCfg)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RawSplit, quillfen::RoleCfg)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_StoreVsRawSplit, quillfen::RoleCfg)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_StoreLoad, quillfen::TextCfg)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RawSplit, quillfen::TextCfg)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_StoreVsRawSplit, quillfen::TextCfg)->Unit(benchmark::kMillisecond);

}  // namespace
