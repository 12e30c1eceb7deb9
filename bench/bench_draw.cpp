// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing speed: a full board of 100 piece icons at scale 1 and 3, and one line of panel text.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Canvas.h"

namespace kobble {
namespace {

// Times three kinds of drawing on a canvas whose scale is the benchmark argument: a 10 by 10 grid
// of icons, a left-aligned text line and a centred caption. Each benchmark builds its canvas
// before the timed loop, so construction is not measured, and passes the native surface to
// DoNotOptimize so that the drawing counts as used.
constexpr PictureId PieceIcons[] = {PictureId{31235}, PictureId{130}, PictureId{245}, PictureId{242}};

// The build's resources, or another folder named by KOBBLE_RESOURCES.
std::filesystem::path Resources() {
    const char* env = std::getenv("KOBBLE_RESOURCES");
    // An empty KOBBLE_RESOURCES counts as unset.
    return env != nullptr && *env != '\0' ? env : KOBBLE_TEST_RESOURCES;
}

bool HasPieceArt(Canvas& canvas, benchmark::State& state) {
    for (const PictureId id : PieceIcons)
        if (!canvas.HasPicture(id)) {
            // SkipWithError does not leave the function, so the false result tells the caller to
            // return.
            state.SkipWithError(("the piece icons are absent from " + Resources().string()).c_str());
            return false;
        }
    return true;
}

void FullBoard(benchmark::State& state) {
    Canvas canvas(static_cast<int>(state.range(0)), Resources());
    if (!HasPieceArt(canvas, state)) return;
    for (auto _ : state) {
        // Cells lie 34 apart: column 1 starts at 34 - 32 = 2 and column 10 at 308. Neighbouring
        // cells get different icons, as their sums differ by one.
        for (int col = 1; col <= 10; ++col)
            for (int row = 1; row <= 10; ++row) canvas.DrawIcon(PieceIcons[(col + row) % 4], 34 * col - 32, 34 * row - 32);
        benchmark::DoNotOptimize(canvas.NativeSurface());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(FullBoard)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void PanelLine(benchmark::State& state) {
    Canvas canvas(static_cast<int>(state.range(0)), Resources());
    for (auto _ : state) {
        canvas.DrawText("Level Score: 12345", {378, 272, 610, 292}, PanelFont, Rgb{255, 128, 0}, TextAlign::Left, Rgb{});
        benchmark::DoNotOptimize(canvas.NativeSurface());
    }
}
BENCHMARK(PanelLine)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

void MenuCaption(benchmark::State& state) {
    Canvas canvas(static_cast<int>(state.range(0)), Resources());
    for (auto _ : state) {
        canvas.DrawText("Versus Mode", {360, 2, 585, 60}, DisplayFont48, Rgb{255, 128, 0}, TextAlign::Center);
        benchmark::DoNotOptimize(canvas.NativeSurface());
    }
}
BENCHMARK(MenuCaption)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kobble

BENCHMARK_MAIN();
