// The cost of one UI frame in the window, split into the logic (canvas
// update, layout and the draw list: DrawList::Collect) and the drawing of
// the collected items with SDL_Renderer (flushed, not presented), plus the
// whole Render phase with the present. The scene is a screenful of atlas
// sprites and texts, like a busy screen of the game. Needs a display: run it
// under `xvfb-run -a bench_engine --benchmark_filter=UiFrame`; without one
// each benchmark reports that it was skipped.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/BundleNaming.h"
#include "engine/backend_sdl/BundleFonts.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace quillfen::engine;

constexpr int kColumns = 16;
constexpr int kRows = 8;

struct UiFrame {
    std::unique_ptr<SdlBackend> window;
    std::string error;
    Scene scene{"Bench", 0};

    UiFrame() {
        SdlBackendOptions options;
        options.width = 1280;
        options.height = 720;
        options.fitToDesktop = false;
        options.vsync = false;
        // The scene stands still: every Render must draw it, as a frame that changed would.
        options.skipUnchangedFrames = false;
        options.openAudio = false;
        options.bundleRoot = "AssetBundles";
        window = SdlBackend::Create(options, &error);
        if (!window) return;
        BundleFonts::Register(options.bundleRoot);
        Node* canvas = scene.CreateRoot("Canvas");
        canvas->AddComponent<Canvas>();
        const char* sprites[] = {"icon_coin", "icon_gem"};
        for (int r = 0; r < kRows; ++r) {
            for (int c = 0; c < kColumns; ++c) {
                Node* n = canvas->CreateChild("Cell");
                auto* rt = n->AddComponent<RectTransform>();
                rt->SetAnchors({0, 0}, {0, 0});
                rt->SetSizeDelta({64, 64});
                rt->SetAnchoredPosition({40.0f + c * 76.0f, 40.0f + r * 84.0f});
                n->AddComponent<Image>()->SetSprite({"Common", sprites[(r + c) % 2]});
                Node* label = n->CreateChild("Label");
                auto* lrt = label->AddComponent<RectTransform>();
                lrt->SetAnchors({0, 0}, {1, 0});
                lrt->SetSizeDelta({0, 20});
                lrt->SetAnchoredPosition({0, -6});
                auto* text = label->AddComponent<Text>();
                text->SetFont(std::string(BundleFonts::kLatin));
                text->SetFontSize(14);
                text->SetText("Lv <color=#ffd700>" + std::to_string(r * kColumns + c) + "</color>");
            }
        }
    }
    ~UiFrame() {
        scene.Clear();
        FontRegistry::Clear();
    }
};

UiFrame& Frame() {
    static UiFrame frame;
    return frame;
}

void BM_UiFrameLogic(benchmark::State& state) {
    UiFrame& f = Frame();
    if (!f.window) {
        state.SkipWithError(("skipped, no display: " + f.error).c_str());
        return;
    }
    std::size_t items = 0;
    for (auto _ : state) {
        auto list = DrawList::Collect();
        items = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_UiFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_UiFrameDraw(benchmark::State& state) {
    UiFrame& f = Frame();
    if (!f.window) {
        state.SkipWithError(("skipped, no display: " + f.error).c_str());
        return;
    }
    const auto items = DrawList::Collect();
    for (auto _ : state) {
        f.window->BeginFrame();
        f.window->DrawUi(items);
        SDL_RenderFlush(f.window->Renderer());
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(f.window->Renderer(), &info);
    state.SetLabel(info.name ? info.name : "");
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_UiFrameDraw)->Unit(benchmark::kMicrosecond);

void BM_UiFrameRenderAndPresent(benchmark::State& state) {
    UiFrame& f = Frame();
    if (!f.window) {
        state.SkipWithError(("skipped, no display: " + f.error).c_str());
        return;
    }
    for (auto _ : state) f.window->Render();
    state.counters["batches"] = f.window->LastFrameStats().batches;
}
BENCHMARK(BM_UiFrameRenderAndPresent)->Unit(benchmark::kMicrosecond);

}  // namespace
