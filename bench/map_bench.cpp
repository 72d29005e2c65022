// The map window on an expansion scenario: redrawing the visible area from the tile colours at
// 1 times (goal: at most 16 ms for a window of 792 x 384 or 1200 x 800), and beside it what an
// edit costs before that redraw (the links, colours and highlight taken again and compared).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "database/GameDataMgr.h"
#include "database/layouts/MapLayout.h"
#include "mapview/MapRender.h"
#include "mapview/MapScene.h"
#include "samplegen/SampleScenario.h"

namespace {

using namespace tavrin;

std::unique_ptr<CGameDataMgr> Sample() {
    auto mgr = std::make_unique<CGameDataMgr>();
    GenerateSampleScenario(*mgr, SampleOptions{true, kLanguageChinese, 1});
    return mgr;
}

// Arguments: window width, height, scale.
void BM_RedrawVisibleArea(benchmark::State& state) {
    const auto mgr = Sample();
    mapview::MapScene scene(*mgr);
    scene.Refresh();
    mapview::Viewport view(static_cast<int32_t>(state.range(0)), static_cast<int32_t>(state.range(1)));
    view.SetScale(static_cast<uint32_t>(state.range(2)));
    view.CentreOn(kMapHeight / 2 * kMapWidth + kMapWidth / 2);
    std::vector<uint32_t> pixels(size_t(view.Width()) * size_t(view.Height()));
    for (auto _ : state) {
        mapview::RenderView(scene.Colouring().tiles, scene.Highlighted(), view, 0xF0F0F0, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pixels.size()));
}
BENCHMARK(BM_RedrawVisibleArea)
    ->Args({792, 384, 1})
    ->Args({1200, 800, 1})
    ->Args({1200, 800, 16})
    ->Unit(benchmark::kMillisecond);

// One tile's district set, then the scene taken again: what the window does after an edit.
void BM_RefreshAfterATileEdit(benchmark::State& state) {
    const auto mgr = Sample();
    mapview::MapScene scene(*mgr);
    scene.SetLayer({static_cast<mapview::LayerKind>(state.range(0)), 0});
    scene.Refresh();
    const uint32_t tile = 100 * kMapWidth + 100;
    const int32_t districts[] = {mgr->GetFieldValue(kMapTile, tile, MapTileField::District),
                                 mgr->GetFieldValue(kMapTile, tile + 40, MapTileField::District)};
    uint32_t edits = 0;
    for (auto _ : state) {
        mgr->SetFieldValue(kMapTile, tile, MapTileField::District, districts[++edits % 2]);
        benchmark::DoNotOptimize(scene.Refresh());
    }
}
BENCHMARK(BM_RefreshAfterATileEdit)
    ->Arg(static_cast<int>(mapview::LayerKind::District))
    ->Arg(static_cast<int>(mapview::LayerKind::Force))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
