// The transfer plugin seen from the editor: the kinds come from its metadata
// without loading it, a plugin of another interface or none at all leaves
// Import and Export saying why, and a kind the metadata adds reaches the
// dialogs and drops with no change to the editor.

#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"

#include "document/TransferCommands.h"
#include "libtiles/CalculatorFormat.h"
#include "libtiles/FileKind.h"
#include "libtiles/PngFormat.h"
#include "model/FileFingerprint.h"
#include "model/TilesetFile.h"
#include "transfer/TransferPluginLoader.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QUrl>

using namespace quorvex;
using namespace quorvex::test;

namespace {

const QByteArray kThreeTiles = [] {
    QByteArray bytes = QByteArray("R5Y_THREE") + QByteArray::fromHex("03 01 02");
    for (int tile = 0; tile < 3; ++tile)
        for (int row = 0; row < 8; ++row)
            bytes += char(row == tile ? 0x81 : 0x18);
    return bytes;
}();

// Whether the dynamic loader has mapped the file at `path` into this process.
bool mappedIntoProcess(const QString &path)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly | QIODevice::Text));
    return maps.readAll().contains(QFile::encodeName(path));
}

// The plugin lists every kind of the library's own table, in its order; the
// dialogs offer all but the editor's own file.
TEST(TransferPlugin, ItsMetadataListsTheLibrarysKindsAndReadingItLoadsNothing)
{
    // A copy of its own, so no other loader of the run has loaded it already.
    TempFolder folder;
    const QString copy = folder.filePath(QStringLiteral("libquorvex_transfer.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORVEX_TRANSFER_PLUGIN), copy));
    TransferPluginLoader loader(copy);

    EXPECT_EQ(loader.unavailable(), std::nullopt);
    const TransferCatalogue &catalogue = loader.catalogue();
    QStringList expected, listed;
    for (const tiles::KindInfo &info : tiles::fileKinds())
        expected << QStringLiteral("%1 %2 %3%4")
                        .arg(info.displayName, info.extensions.join(QLatin1Char(',')),
                             info.readable ? QStringLiteral("r") : QString(),
                             info.writable ? QStringLiteral("w") : QString());
    for (const TransferKind &kind : catalogue.kinds)
        listed << QStringLiteral("%1 %2 %3%4")
                      .arg(kind.name, kind.extensions.join(QLatin1Char(',')),
                           kind.reads ? QStringLiteral("r") : QString(),
                           kind.writes ? QStringLiteral("w") : QString());
    EXPECT_EQ(listed, expected);
    ASSERT_FALSE(catalogue.kinds.isEmpty());
    EXPECT_TRUE(catalogue.kinds.first().tilesetFile);
    for (const TransferKind &kind : catalogue.readKinds() + catalogue.writtenKinds())
        EXPECT_FALSE(kind.tilesetFile) << kind.name.toStdString();
    const TransferKind *png = catalogue.kindWithId(QStringLiteral("png"));
    ASSERT_NE(png, nullptr);
    ASSERT_EQ(png->options.size(), 2);
    EXPECT_EQ(png->options[0].key, QStringLiteral("scale"));
    EXPECT_EQ(png->options[0].highest, tiles::kLargestScale);
    EXPECT_EQ(png->options[1].key, QStringLiteral("columns"));
    EXPECT_FALSE(mappedIntoProcess(copy));

    // A file really written and read loads it.
    ASSERT_NE(loader.transfer(), nullptr);
    EXPECT_TRUE(mappedIntoProcess(copy));
    ExportTarget target;
    const QString stem = folder.filePath(QStringLiteral("tiles"));
    ASSERT_FALSE(loader.transfer()->describeExport(stem, QStringLiteral("hex"), target).failed());
    EXPECT_EQ(target.path, stem + QStringLiteral(".hex"));
    EXPECT_EQ(target.kind, QStringLiteral("hex"));
    const TransferReport written = loader.transfer()->exportTileset(kThreeTiles, target, {});
    ASSERT_FALSE(written.failed()) << written.failure.toStdString();
    // The report says what was written, so the editor need not read it back.
    QFile file(target.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const FileFingerprint onDisk = fingerprintOfBytes(file.readAll());
    EXPECT_EQ(written.writtenSize, onDisk.size);
    EXPECT_EQ(written.writtenSha256, onDisk.sha256);
    const ImportResult read = loader.transfer()->importTileset(target.path, {});
    ASSERT_FALSE(read.report.failed()) << read.report.failure.toStdString();
    // Hex text keeps the rows, not the name or the starts.
    EXPECT_EQ(read.tilesetBytes.mid(kHeaderSize + 3), kThreeTiles.mid(kHeaderSize + 3));

    // The variable a calculator file will hold is known before it is written.
    ASSERT_FALSE(loader.transfer()
                     ->describeExport(folder.filePath(QStringLiteral("kvqabcde.8xp")), {}, target)
                     .failed());
    EXPECT_EQ(target.kind, QStringLiteral("8xp"));
    EXPECT_EQ(target.variableName, QStringLiteral("KVQABCDE"));
}

// The plugin takes only the values an option takes, for the kind written:
// one out of range, of the wrong kind or for another kind leaves the
// library's default, and a sheet of no columns never reaches the writer.
TEST(TransferPlugin, ExportChoicesAnOptionDoesNotTakeLeaveTheDefault)
{
    TransferPluginLoader loader(QStringLiteral(QUORVEX_TRANSFER_PLUGIN));
    ASSERT_NE(loader.transfer(), nullptr);
    TempFolder folder;
    const struct
    {
        const char *file;
        QVariantMap choices;
        QSize size;
    } cases[] = {
        {"taken.png", {{"scale", 2}, {"columns", 1}}, QSize(16, 48)},
        {"none.png", {{"scale", 0}, {"columns", 0}}, QSize(256, 8)},
        {"above.png", {{"scale", tiles::kLargestScale + 1}, {"columns", 256}}, QSize(256, 8)},
        {"words.png", {{"scale", "two"}, {"columns", "x"}}, QSize(256, 8)},
        {"other.png", {{"syntax", "plain"}, {"first", 2}}, QSize(256, 8)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        ExportTarget target;
        ASSERT_FALSE(loader.transfer()
                         ->describeExport(folder.filePath(QLatin1String(c.file)), {}, target)
                         .failed());
        const TransferReport written =
            loader.transfer()->exportTileset(kThreeTiles, target, c.choices);
        ASSERT_FALSE(written.failed()) << written.failure.toStdString();
        EXPECT_EQ(QImage::fromData(folder.fileBytes(QLatin1String(c.file)), "PNG").size(), c.size);
    }
}

class UnavailablePlugin
    : public MainWindowFixture,
      public ::testing::WithParamInterface<std::pair<const char *, const char *>>
{
};

// Without a plugin the editor can use, nothing is offered or loaded, and
// Import and Export say why before asking anything.
TEST_P(UnavailablePlugin, ImportAndExportSayWhyAndDropsOfOtherKindsAreRefused)
{
    const auto [pluginPath, reason] = GetParam();
    TransferPluginLoader loader(QString::fromUtf8(pluginPath));
    window->setTransferFormats(&loader);

    ASSERT_TRUE(loader.unavailable());
    EXPECT_TRUE(loader.unavailable()->contains(QLatin1String(reason)))
        << loader.unavailable()->toStdString();
    EXPECT_TRUE(loader.catalogue().kinds.isEmpty());
    EXPECT_EQ(loader.transfer(), nullptr);

    for (const char *item : {"mnuFileImport", "mnuFileExport"}) {
        prompts.shown.clear();
        prompts.answers = {MessageAnswer::Ok};
        action(item)->trigger();
        ASSERT_EQ(prompts.shown.size(), 1u) << item;
        EXPECT_EQ(prompts.shown[0].text, *loader.unavailable());
        EXPECT_EQ(prompts.shown[0].icon, MessageIcon::Warning);
    }
    EXPECT_TRUE(fileDialog.titles.isEmpty());

    TempFolder folder;
    folder.writeFile(QStringLiteral("sheet.png"), "not read");
    const QList<QUrl> urls{QUrl::fromLocalFile(folder.filePath(QStringLiteral("sheet.png")))};
    EXPECT_EQ(dropTarget(urls, loader.catalogue()).route, DropRoute::Refused);
}

INSTANTIATE_TEST_SUITE_P(
    TransferPlugin, UnavailablePlugin,
    ::testing::Values(std::pair{"/nonexistent/libquorvex_transfer.so", "is missing"},
                      std::pair{QUORVEX_STALE_TRANSFER_PLUGIN, "belongs to another version"}),
    [](const auto &info) { return info.index == 0 ? "Missing" : "OfAnotherInterface"; });

// Import's choices reach the reader by the kind table's keys: each only for
// a kind that takes it and only a value it takes, the rest left at the
// reading's defaults.
TEST(TransferPlugin, ReadChoicesReachTheReaderOnlyWhereTheKindTakesThem)
{
    TransferPluginLoader loader(QStringLiteral(QUORVEX_TRANSFER_PLUGIN));
    ASSERT_NE(loader.transfer(), nullptr);
    TempFolder folder;
    folder.writeFile(QStringLiteral("two.asm"), "ring: .db $3C,$42,$81,$81,$81,$81,$42,$3C\n"
                                                "face: .db $FF,$FF,$DB,$FF,$BD,$C3,$FF,$FF\n");
    folder.writeFile(QStringLiteral("tiles.hex"), "FF00000000000000\n00FF000000000000\n");
    QByteArray program;
    ASSERT_EQ(tiles::calculatorFileBytes(tiles::FileKind::Ti83Plus, kThreeTiles,
                                         QStringLiteral("TILES"), {}, program),
              std::nullopt);
    folder.writeFile(QStringLiteral("tiles.8xp"), program);
    const struct
    {
        const char *file;
        QVariantMap choices;
        int tiles; // 0: refused
        int firstRow;
    } cases[] = {
        {"two.asm", {}, 2, 0x3C},
        {"two.asm", {{"label", "face"}}, 1, 0xFF},
        {"two.asm", {{"label", "nowhere"}}, 0, 0},
        // The head of the tileset file read as a tile of its own.
        {"tiles.8xp", {}, 3, 0x81},
        {"tiles.8xp", {{"raw", true}}, 4, 'R'},
        {"tiles.8xp", {{"raw", false}}, 3, 0x81},
        // Options hex text does not take, and a scale it would not take anyway.
        {"tiles.hex", {{"label", "face"}, {"scale", 2}, {"columns", 1}}, 2, 0xFF},
        {"tiles.hex", {{"count", 1}}, 1, 0xFF},
        {"tiles.hex", {{"count", 0}}, 2, 0xFF},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " +
                     QJsonDocument(QJsonObject::fromVariantMap(c.choices)).toJson().toStdString());
        const ImportResult read =
            loader.transfer()->importTileset(folder.filePath(QLatin1String(c.file)), c.choices);
        EXPECT_EQ(read.report.failed(), c.tiles == 0) << read.report.failure.toStdString();
        if (c.tiles == 0)
            continue;
        EXPECT_EQ(storedTileCount(read.tilesetBytes), c.tiles);
        EXPECT_EQ(quint8(read.tilesetBytes.at(kHeaderSize + 3)), c.firstRow);
    }
}

// Kinds as a newer plugin's metadata might list them, and no plugin to load.
class ListedFormats : public TransferFormats
{
  public:
    explicit ListedFormats(const QJsonObject &metaData)
        : catalogue_(catalogueFromMetaData(metaData))
    {
    }
    std::optional<QString> unavailable() override { return std::nullopt; }
    const TransferCatalogue &catalogue() override { return catalogue_; }
    const TilesetTransferInterface *transfer() override { return nullptr; }

  private:
    TransferCatalogue catalogue_;
};

class NewKind : public MainWindowFixture
{
};

TEST_F(NewKind, AKindTheMetadataAddsReachesTheImportFiltersAndDrops)
{
    const QJsonObject made{
        {QStringLiteral("id"), QStringLiteral("mus")},
        {QStringLiteral("name"), QStringLiteral("Made-up sprites")},
        {QStringLiteral("extensions"), QJsonArray{QStringLiteral("mus"), QStringLiteral("MU2")}},
        {QStringLiteral("reads"), true},
        {QStringLiteral("writes"), false},
        {QStringLiteral("exportOptions"),
         QJsonArray{QJsonObject{{QStringLiteral("key"), QStringLiteral("shade")},
                                {QStringLiteral("label"), QStringLiteral("&Shade:")},
                                {QStringLiteral("control"), QStringLiteral("number")},
                                {QStringLiteral("lowest"), 0},
                                {QStringLiteral("highest"), 3},
                                {QStringLiteral("initial"), 1}},
                    QJsonObject{{QStringLiteral("key"), QStringLiteral("later")},
                                {QStringLiteral("label"), QStringLiteral("Later")},
                                {QStringLiteral("control"), QStringLiteral("dial")}}}}};
    const QJsonObject written{{QStringLiteral("id"), QStringLiteral("out")},
                              {QStringLiteral("name"), QStringLiteral("Written only")},
                              {QStringLiteral("extensions"), QJsonArray{QStringLiteral("out")}},
                              {QStringLiteral("writes"), true}};
    ListedFormats formats(QJsonObject{{QStringLiteral("kinds"), QJsonArray{made, written}}});
    window->setTransferFormats(&formats);

    const TransferKind *kind = formats.catalogue().kindWithId(QStringLiteral("mus"));
    ASSERT_NE(kind, nullptr);
    // An option the editor has never heard of comes with all a dialog needs;
    // one of a control it does not know is left out, not guessed at.
    ASSERT_EQ(kind->options.size(), 1);
    EXPECT_EQ(kind->options[0], (TransferOption{QStringLiteral("shade"),
                                                QStringLiteral("&Shade:"),
                                                OptionControl::Number,
                                                0,
                                                3,
                                                {},
                                                1,
                                                false}));

    prompts.answers = {MessageAnswer::No};
    fileDialog.answers = {std::nullopt};
    action("mnuFileImport")->trigger();
    ASSERT_EQ(fileDialog.filterLists.size(), 1u);
    QStringList names;
    for (const FileFilter &filter : fileDialog.filterLists[0])
        names << filter.description;
    EXPECT_EQ(names, (QStringList{QStringLiteral("All importable files (*.mus *.mu2)"),
                                  QStringLiteral("Made-up sprites (*.mus *.mu2)")}));

    TempFolder folder;
    for (const char *name : {"a.MUS", "b.mu2", "c.out"})
        folder.writeFile(QLatin1String(name), "sprites");
    const auto route = [&](const char *name) {
        return dropTarget({QUrl::fromLocalFile(folder.filePath(QLatin1String(name)))},
                          formats.catalogue())
            .route;
    };
    EXPECT_EQ(route("a.MUS"), DropRoute::Import);
    EXPECT_EQ(route("b.mu2"), DropRoute::Import);
    EXPECT_EQ(route("c.out"), DropRoute::Refused);
}

} // namespace
