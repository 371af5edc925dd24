// How long the editor's work takes, case by case: file packing, the tile
// transforms, inserting and deleting at the front of a nearly full set,
// building and showing the main window, one painting mouse event on it, and
// redrawing the whole tileset view; and what the undo history costs: the bytes
// one step holds and the time of an undo beside the command it takes back.
// Run with `make bench`; compare the window cases as ratios.

#include "document/EditHistory.h"
#include "editing/PaintStrokeStep.h"
#include "editing/TileCommands.h"
#include "editing/TransformTileStep.h"
#include "mainwindow/FrmMain.h"
#include "model/FileIo.h"
#include "model/TilesetFile.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryRecord.h"
#include "startup/DeferredIconStyle.h"
#include "tileset/AddTileStep.h"
#include "tileset/RemoveTileStep.h"
#include "tileset/SetStartStep.h"
#include "tileset/TileListCommands.h"
#include "views/TileView.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <random>

using namespace quorvex;

// Every allocation through operator new is counted with its requested size,
// so a case can tell how many bytes a piece of work leaves held.
namespace {
std::size_t liveNewBytes = 0;
constexpr std::size_t kSizeHeader = alignof(std::max_align_t);
} // namespace

void *operator new(std::size_t size)
{
    auto *block = static_cast<unsigned char *>(std::malloc(size + kSizeHeader));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t *>(block) = size;
    liveNewBytes += size;
    return block + kSizeHeader;
}

void operator delete(void *pointer) noexcept
{
    if (!pointer)
        return;
    auto *block = static_cast<unsigned char *>(pointer) - kSizeHeader;
    liveNewBytes -= *reinterpret_cast<std::size_t *>(block);
    std::free(block);
}

void operator delete(void *pointer, std::size_t) noexcept
{
    operator delete(pointer);
}

namespace {

// Every question answered Yes; with no window listening to the document,
// the core cases measure the commands alone.
class NoWindow : public Prompts
{
  public:
    MessageAnswer showMessage(const Message &) override { return MessageAnswer::Yes; }
};

Tileset randomTileset(int count)
{
    Tileset tileset;
    std::mt19937 rng(83);
    tileset.tileCount = static_cast<std::uint8_t>(count);
    for (int i = 0; i < count * kPixelsPerTile; ++i)
        tileset.tiles[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(rng() & 1);
    tileset.fileName = kUntitled;
    return tileset;
}

void PackAndUnpack255Tiles(benchmark::State &state)
{
    Tileset tileset = randomTileset(255);
    const QByteArray header("R5Y_BENCH");
    for (auto _ : state) {
        packRows(tileset);
        const QByteArray bytes = tilesetFileBytes(tileset, header);
        Tileset loaded;
        loadTilesetBytes(loaded, bytes);
        unpackRows(loaded);
        benchmark::DoNotOptimize(loaded.tiles.data());
    }
}
BENCHMARK(PackAndUnpack255Tiles);

void Transform(benchmark::State &state, TileTransform transform)
{
    Tileset tileset = randomTileset(8);
    for (auto _ : state) {
        transformTile(tileset, 0, transform, true);
        benchmark::DoNotOptimize(tileset.tiles.data());
    }
}
BENCHMARK_CAPTURE(Transform, Clear, TileTransform::Clear);
BENCHMARK_CAPTURE(Transform, Invert, TileTransform::Invert);
BENCHMARK_CAPTURE(Transform, Up, TileTransform::Up);
BENCHMARK_CAPTURE(Transform, Down, TileTransform::Down);
BENCHMARK_CAPTURE(Transform, Left, TileTransform::Left);
BENCHMARK_CAPTURE(Transform, Right, TileTransform::Right);
BENCHMARK_CAPTURE(Transform, Horizontal, TileTransform::Horizontal);
BENCHMARK_CAPTURE(Transform, Vertical, TileTransform::Vertical);
BENCHMARK_CAPTURE(Transform, TurnLeft, TileTransform::TurnLeft);
BENCHMARK_CAPTURE(Transform, TurnRight, TileTransform::TurnRight);

// Runs `command` on a fresh copy of a 254-tile set each time, tile 0 current;
// only the command is timed.
template <typename Command> void OnTile0Of254(benchmark::State &state, Command command)
{
    const Tileset start = randomTileset(254);
    TilesetDocument document;
    EditHistory history(document);
    NoWindow window;
    for (auto _ : state) {
        state.PauseTiming();
        history.clear();
        document.record() = start;
        state.ResumeTiming();
        command(history, window);
        benchmark::DoNotOptimize(document.record().tiles.data());
    }
}

void InsertAtTile0Of254(benchmark::State &state)
{
    OnTile0Of254(state, [](EditHistory &history, NoWindow &) { insertTile(history); });
}
BENCHMARK(InsertAtTile0Of254);

void DeleteAtTile0Of254(benchmark::State &state)
{
    OnTile0Of254(state,
                 [](EditHistory &history, NoWindow &yes) { deleteCurrentTile(history, yes); });
}
BENCHMARK(DeleteAtTile0Of254);

// What one step of the undo history holds: `bytes_per_step` counts what its
// objects asked of operator new (the step, Qt's private part of it);
// `heap_per_step` is the growth of the whole heap as malloc sees it, its own
// bookkeeping and the stack's list of pointers included. Each case records
// `steps` steps of one kind and divides.
void HistoryBytesPerStep(benchmark::State &state, int steps,
                         const std::function<void(Tileset &, EditHistory &, int)> &step)
{
    for (auto _ : state) {
        TilesetDocument document;
        document.record() = randomTileset(255);
        Tileset &tileset = document.record();
        EditHistory history(document);
        step(tileset, history, -1); // the stack's first allocations are not the steps'
        const std::size_t newBefore = liveNewBytes;
        const std::size_t heapBefore = mallinfo2().uordblks;
        for (int i = 0; i < steps; ++i)
            step(tileset, history, i);
        const double count = history.stack().count() - 1;
        state.counters["bytes_per_step"] = double(liveNewBytes - newBefore) / count;
        state.counters["heap_per_step"] = double(mallinfo2().uordblks - heapBefore) / count;
        state.counters["steps"] = count;
    }
}

// Ten squares along a diagonal-ish path, in black and white by turns, so that
// every stroke changes pixels.
void TenSquareStroke(Tileset &, EditHistory &history, int i)
{
    const int buttons = (i & 1) ? Qt::RightButton : Qt::LeftButton;
    for (int square = 0; square < 10; ++square)
        PaintStrokeStep::paint(history, buttons, 16.0 * (square % 8) + 8,
                               16.0 * ((square * 3) % 8) + 8, 128, 128);
    PaintStrokeStep::end(history);
}
BENCHMARK_CAPTURE(HistoryBytesPerStep, StrokeOfTenSquares, 1000, TenSquareStroke)->Iterations(1);
BENCHMARK_CAPTURE(HistoryBytesPerStep, Transform, 1000, [](Tileset &, EditHistory &history, int) {
    transformCurrentTile(history, TileTransform::Invert, false);
})->Iterations(1);
BENCHMARK_CAPTURE(HistoryBytesPerStep, DeleteTile0, 250, [](Tileset &, EditHistory &history, int) {
    NoWindow yes;
    RemoveTileStep::deleteCurrent(history, yes);
})->Iterations(1);
BENCHMARK_CAPTURE(HistoryBytesPerStep, SetStart, 1000, [](Tileset &, EditHistory &history, int i) {
    history.document().editing().setPopupTile(static_cast<std::uint8_t>(i & 1));
    SetStartStep::run(history, StartId::Solid);
})->Iterations(1);

// Delete at tile 0 of 255 tiles as the editor runs it (the step recorded),
// and the undo of that Delete. Each iteration times the one call with the
// clock, so that the resetting in between costs neither case anything.
template <typename Timed, typename Between>
void TimedAlone(benchmark::State &state, Timed timed, Between between)
{
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        timed();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        between();
    }
}

void DeleteAtTile0Of255(benchmark::State &state)
{
    const Tileset start = randomTileset(255);
    TilesetDocument document;
    document.record() = start;
    NoWindow window;
    EditHistory history(document);
    TimedAlone(
        state, [&] { RemoveTileStep::deleteCurrent(history, window); },
        [&] {
            history.clear();
            document.record() = start;
        });
}
BENCHMARK(DeleteAtTile0Of255)->UseManualTime();

void UndoDeleteAtTile0Of255(benchmark::State &state)
{
    TilesetDocument document;
    document.record() = randomTileset(255);
    NoWindow window;
    EditHistory history(document);
    RemoveTileStep::deleteCurrent(history, window);
    TimedAlone(
        state, [&] { history.undo(); }, [&] { history.redo(); });
}
BENCHMARK(UndoDeleteAtTile0Of255)->UseManualTime();

// The real main window on the offscreen platform; the events and paints
// included, so the two cases compare as the user feels them.
struct ShownWindow
{
    NoWindow prompts;
    std::unique_ptr<FrmMain> window;
    ShownWindow()
    {
        window = std::make_unique<FrmMain>(&prompts);
        window->show();
        QApplication::processEvents();
        window->tileset() = randomTileset(255);
        window->drawTileset(0);
        QApplication::processEvents();
    }
    TileView *view(const char *name) { return window->findChild<TileView *>(QLatin1String(name)); }
};

// The main window's share of start-up: building it, showing it and its first
// paint. Closing it is left out of the time.
void BuildAndShowMainWindow(benchmark::State &state)
{
    NoWindow prompts;
    std::unique_ptr<FrmMain> window;
    for (auto _ : state) {
        window = std::make_unique<FrmMain>(&prompts);
        window->show();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BuildAndShowMainWindow)->Unit(benchmark::kMicrosecond);

void PaintEventInEditView(benchmark::State &state)
{
    ShownWindow shown;
    TileView *picTile = shown.view("picTile");
    int i = 0;
    for (auto _ : state) {
        const QPointF local = QPointF(8 + 16 * (i % 8), 8 + 16 * ((i / 8) % 8)) +
                              QPointF(picTile->drawingAreaOrigin());
        const Qt::MouseButton button = (i & 64) ? Qt::RightButton : Qt::LeftButton;
        QMouseEvent press(QEvent::MouseButtonPress, local, picTile->mapToGlobal(local), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(picTile, &press);
        QApplication::processEvents(); // the repaint of what changed
        ++i;
    }
}
BENCHMARK(PaintEventInEditView);

void DrawTilesetFrom0With255Tiles(benchmark::State &state)
{
    ShownWindow shown;
    for (auto _ : state) {
        shown.window->drawTileset(0);
        QApplication::processEvents();
    }
}
BENCHMARK(DrawTilesetFrom0With255Tiles);

// The offscreen platform warns on every fixed-size window shown; building
// the main window in a loop would bury the results under that line.
QtMessageHandler previousHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("does not support propagateSizeHints")) && previousHandler)
        previousHandler(type, context, text);
}

} // namespace

// A recovery record of a full tileset as the writer's thread writes it:
// encoded, written to a temporary file, flushed to disk and renamed.
void RecordWrite255Tiles(benchmark::State &state)
{
    const QTemporaryDir folder;
    Tileset tileset = randomTileset(255);
    packRows(tileset);
    const QString path = folder.filePath(QStringLiteral("bench.record"));
    for (auto _ : state) {
        const QByteArray bytes = encodeRecord(RecoveryRecord{
            tilesetFileBytes(tileset, "R5Y_BENCH"), QStringLiteral("/tmp/kvqbench.bin"),
            std::nullopt, QDateTime::currentDateTime()});
        if (writeFileBytes(path, bytes))
            state.SkipWithError("the record could not be written");
    }
}
BENCHMARK(RecordWrite255Tiles)->Unit(benchmark::kMicrosecond);

// What a record write costs the window's thread: the copy of the tiles and
// their encoding; the write and the flush go to the writer's thread.
void RecordWriteOnWindowThread255Tiles(benchmark::State &state)
{
    FrmMain window;
    window.tileset() = randomTileset(255);
    for (auto _ : state)
        window.recovery().writeNow();
    window.recovery().waitForWrites();
}
BENCHMARK(RecordWriteOnWindowThread255Tiles)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A data folder of its own: the windows built here leave recovery records.
    const QTemporaryDir dataFolder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
    QApplication app(argc, argv);
    DeferredIconStyle::install();
    previousHandler = qInstallMessageHandler(dropSizeHintWarnings);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
