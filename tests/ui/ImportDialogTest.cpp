// Import's real dialog, shown by the real main window and driven with real
// events: its preview follows each choice, OK takes exactly what the
// preview shows, Cancel changes nothing, and it comes after the save
// question, for Import and drops alike.

#include "support/ExpectedViews.h"
#include "support/MainWindowFixture.h"
#include "support/TempFolder.h"
#include "support/WhenModalShows.h"

#include "dialogs/QtImportDialog.h"
#include "document/FileCommands.h"
#include "document/TransferCommands.h"
#include "libtiles/CalculatorFormat.h"
#include "model/TilesetFile.h"
#include "transfer/TransferPluginLoader.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>

#include <functional>
#include <memory>

using namespace quorvex;
using namespace quorvex::test;

namespace {

constexpr int kWaitMs = 3000;

const QByteArray kTwoLabels = "ring: .db $3C,$42,$81,$81,$81,$81,$42,$3C\n"
                              "face:\n  .db $FF,$FF,$DB,$FF,$BD,$C3,$FF,$FF\n";

// Hex sprite text of `rows`, one tile a line.
QByteArray hexTiles(const QList<QByteArray> &rows)
{
    QByteArray text;
    for (const QByteArray &tile : rows)
        text += tile.toHex() + '\n';
    return text;
}

// A sheet of 64 tiles drawn at 2 screen pixels a tile pixel, without the
// editor's text chunks: tile t has its row t % 8 black.
QByteArray enlargedSheet()
{
    QImage sheet(32 * 8 * 2, 2 * 8 * 2, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int tile = 0; tile < 64; ++tile)
        for (int x = 0; x < 16; ++x)
            for (int y = 0; y < 2; ++y)
                sheet.setPixelColor((tile % 32) * 16 + x, (tile / 32) * 16 + (tile % 8) * 2 + y,
                                    Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    sheet.save(&buffer, "PNG");
    return png;
}

// The record a reading's tileset file makes.
std::unique_ptr<Tileset> tilesetOf(const QByteArray &bytes)
{
    auto tileset = std::make_unique<Tileset>();
    if (loadTilesetBytes(*tileset, bytes))
        unpackRows(*tileset);
    return tileset;
}

QPushButton *okButton(QWidget *modal)
{
    auto *box = modal->findChild<QDialogButtonBox *>();
    return box ? box->button(QDialogButtonBox::Ok) : nullptr;
}

class ImportDialogTest : public MainWindowFixture
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        MainWindowFixture::SetUp();
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    static TileView *preview(QWidget *modal) { return modal->findChild<TileView *>("importTiles"); }
    static QString notice(QWidget *modal)
    {
        auto *label = modal->findChild<QLabel *>("importNotice");
        return label ? label->text() : QString();
    }

    // Whether the preview shows every cell of the sheet as the tileset view
    // would draw the file read with `choices`.
    bool previewShows(QWidget *modal, const QString &file, const QVariantMap &choices)
    {
        const ImportResult reading =
            sharedTransferFormats().transfer()->importTileset(file, choices);
        const std::unique_ptr<Tileset> expected = tilesetOf(reading.tilesetBytes);
        if (reading.report.failed())
            expected->tileCount = 0;
        const QImage shown = preview(modal)->image();
        for (int index = 0; index < kTileSlots; ++index)
            if (shown.copy(cellLeft(index), cellTop(index), kCellSize, kCellSize) !=
                expectedCell(*expected, index))
                return false;
        return true;
    }

    // Imports `name` through the menu after the save question's No, doing
    // `act` on the real dialog once it shows.
    void importWith(const QString &name, const std::function<void(QWidget *)> &act)
    {
        prompts.answers = {MessageAnswer::No};
        fileDialog.answers = {path(name)};
        bool shown = false;
        whenModalShows([&](QWidget *modal) {
            ASSERT_NE(modal, nullptr);
            ASSERT_EQ(modal->objectName(), QStringLiteral("importPreview"));
            shown = true;
            // The save question came first.
            EXPECT_EQ(prompts.texts(), QStringList{saveQuestionText()});
            act(modal);
        });
        action("mnuFileImport")->trigger();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(prompts.answers.empty());
        prompts.shown.clear();
    }

    TempFolder folder;
};

// Each step changes one choice with the keyboard or the mouse; once typing
// pauses the preview shows what that reading makes, and OK is offered only
// where it makes tiles.
TEST_F(ImportDialogTest, ThePreviewFollowsEachChoice)
{
    folder.writeFile("sprites.asm", kTwoLabels);
    folder.writeFile("enlarged.png", enlargedSheet());
    // A source file holding a tileset file: read raw, its head is a tile too.
    const QByteArray withHead =
        QByteArray("R5Y_THREE") + QByteArray::fromHex("030102") + QByteArray(24, '\x81');
    QByteArray asm_ = "tiles:\n .db ";
    for (int at = 0; at < withHead.size(); ++at)
        asm_ += (at ? "," : "") + QByteArray::number(quint8(withHead[at]));
    folder.writeFile("head.asm", asm_ + "\n");
    // A variable of raw sprites keeps the raw-tile rule: a part tile is left
    // over with a warning, and a sprite size that fits takes every byte.
    QByteArray partVariable;
    ASSERT_EQ(
        tiles::calculatorFileBytes(tiles::FileKind::Ti83PlusAppVar,
                                   QByteArray::fromHex("FF818181818181FF0102040810204080FF81"),
                                   QStringLiteral("PART"), {}, partVariable),
        std::nullopt);
    folder.writeFile("part.8xv", partVariable);

    struct Step
    {
        const char *what;
        std::function<void(QWidget *)> act;
        QVariantMap choices; // what the preview should then show
        bool okEnabled;
        const char *noticePart;
    };
    const auto key = [](const char *control, Qt::Key key) {
        return [control, key](QWidget *modal) {
            QWidget *widget = modal->findChild<QWidget *>(control);
            ASSERT_NE(widget, nullptr) << control;
            widget->setFocus();
            QTest::keyClick(widget, key);
        };
    };
    const auto typed = [](const char *control, const char *text) {
        return [control, text](QWidget *modal) {
            auto *box = modal->findChild<QSpinBox *>(control);
            ASSERT_NE(box, nullptr) << control;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, text);
        };
    };
    const auto text = [](const char *control, const char *text) {
        return [control, text](QWidget *modal) {
            QWidget *widget = modal->findChild<QWidget *>(control);
            ASSERT_NE(widget, nullptr) << control;
            widget->setFocus();
            QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(widget, text);
        };
    };
    const auto click = [](const char *control) {
        return [control](QWidget *modal) {
            auto *box = modal->findChild<QCheckBox *>(control);
            ASSERT_NE(box, nullptr) << control;
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        };
    };
    const QVariantMap none;
    const struct
    {
        const char *file;
        QVariantMap firstChoices; // what the dialog starts from
        QString firstNotice;      // a part of it
        bool firstOk;
        std::vector<Step> steps;
    } cases[] = {
        {"sprites.asm",
         none,
         QStringLiteral("2 tile"),
         true,
         {{"the second label", key("label", Qt::Key_Down), {{"label", "ring"}}, true, "1 tile"},
          {"the third", key("label", Qt::Key_Down), {{"label", "face"}}, true, "1 tile"},
          {"all again", key("label", Qt::Key_Home), none, true, "2 tile"}}},
        {"head.asm",
         none,
         QStringLiteral("3 tile"),
         true,
         // Read raw, its 36 bytes in source are no whole tiles: refused,
         // naming the label and the remedies.
         {{"raw", click("raw"), {{"raw", true}}, false, "The label tiles at line 1 holds 36 bytes"},
          {"not raw", click("raw"), {{"raw", false}}, true, "3 tile"}}},
        // It holds no tileset, so the dialog starts from the raw reading.
        {"part.8xv",
         {{"raw", true}},
         QStringLiteral("2 bytes that make no whole tile"),
         true,
         {{"sprite 8x6",
           text("sprite", "8x6"),
           {{"raw", true}, {"sprite", "8x6"}},
           true,
           "3 tile"}}},
        {"enlarged.png",
         none,
         QStringLiteral("read at 2 pixels a tile pixel"),
         true,
         {{"scale 2", typed("scale", "2"), {{"scale", 2}}, true, "64 tile"},
          {"scale 3", key("scale", Qt::Key_Up), {{"scale", 3}}, false, ""},
          {"scale 1", typed("scale", "1"), {{"scale", 1}}, false, "Set the scale to 2"},
          {"automatic", key("scale", Qt::Key_Down), none, true, "read at 2 pixels a tile pixel"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        importWith(QLatin1String(c.file), [&](QWidget *modal) {
            ASSERT_NE(preview(modal), nullptr);
            EXPECT_TRUE(previewShows(modal, path(QLatin1String(c.file)), c.firstChoices));
            EXPECT_TRUE(notice(modal).contains(c.firstNotice)) << notice(modal).toStdString();
            EXPECT_EQ(okButton(modal)->isEnabled(), c.firstOk);
            for (const Step &step : c.steps) {
                SCOPED_TRACE(step.what);
                step.act(modal);
                // OK stays open while the reading is due, so a reading that
                // is refused again shows once OK closes.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] {
                        return previewShows(modal, path(QLatin1String(c.file)), step.choices) &&
                               notice(modal).contains(QLatin1String(step.noticePart)) &&
                               okButton(modal)->isEnabled() == step.okEnabled;
                    },
                    kWaitMs))
                    << notice(modal).toStdString();
            }
            QTest::keyClick(modal, Qt::Key_Escape);
        });
    }
}

// What comes in is the reading the preview shows, not the file read again:
// the file changed on disk after the preview still gives the previewed
// tiles. OK pressed before the pause after a change ends reads that change.
TEST_F(ImportDialogTest, OkGivesExactlyThePreviewsTiles)
{
    const QByteArray first = QByteArray::fromHex("FF818181818181FF");
    const QByteArray second = QByteArray::fromHex("0102040810204080");
    folder.writeFile("sprites.hex", hexTiles({first, second, first}));
    importWith(QStringLiteral("sprites.hex"), [&](QWidget *modal) {
        EXPECT_TRUE(notice(modal).contains(QLatin1String("3 tile")));
        folder.writeFile("sprites.hex", hexTiles({second}));
        QTest::mouseClick(okButton(modal), Qt::LeftButton);
    });
    ASSERT_EQ(tileset().tileCount, 3);
    Tileset packed = tileset();
    packRows(packed);
    EXPECT_EQ(tilesetFileBytes(packed, kHeaderTag).mid(kHeadSize), first + second + first);
    EXPECT_EQ(tileset().fileName, kUntitled);
    EXPECT_EQ(window->undoStack().count(), 0);
    // What the dialog showed is what the sheet now shows.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(picTileset()->image().copy(cellLeft(index), cellTop(index), kCellSize, kCellSize),
                  expectedCell(tileset(), index));

    folder.writeFile("sprites.asm", kTwoLabels);
    importWith(QStringLiteral("sprites.asm"), [&](QWidget *modal) {
        auto *label = modal->findChild<QComboBox *>("label");
        ASSERT_NE(label, nullptr);
        label->setFocus();
        QTest::keyClick(label, Qt::Key_End);
        QTest::mouseClick(okButton(modal), Qt::LeftButton);
    });
    ASSERT_EQ(tileset().tileCount, 1);
    packed = tileset();
    packRows(packed);
    EXPECT_EQ(packed.packedRow(0, 0), 0xFF);
    EXPECT_EQ(packed.packedRow(2, 0), 0xDB);
}

// Cancel, by the button or Escape, after choices were changed, leaves the
// record, its history, the caption and the file name as they were.
TEST_F(ImportDialogTest, CancelChangesNothing)
{
    folder.writeFile("enlarged.png", enlargedSheet());
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        prompts.answers = {MessageAnswer::No};
        action("mnuFileNew")->trigger();
        tileset().fileName = path(QStringLiteral("kvqwork1.bin"));
        window->updateCaption();
        action("mnuTilesetAdd")->trigger();
        prompts.shown.clear();
        const Tileset before = tileset();
        const QString caption = window->windowTitle();
        importWith(QStringLiteral("enlarged.png"), [&](QWidget *modal) {
            auto *scale = modal->findChild<QSpinBox *>("scale");
            ASSERT_NE(scale, nullptr);
            scale->setFocus();
            QTest::keyClick(scale, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(scale, "2");
            EXPECT_TRUE(QTest::qWaitFor([&] { return okButton(modal)->isEnabled(); }, kWaitMs));
            if (escape) {
                QTest::keyClick(modal, Qt::Key_Escape);
            } else {
                auto *box = modal->findChild<QDialogButtonBox *>();
                QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            }
        });
        EXPECT_TRUE(sameWork(before, tileset()));
        EXPECT_EQ(tileset().fileName, path(QStringLiteral("kvqwork1.bin")));
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(window->undoStack().count(), 1);
        EXPECT_TRUE(window->undoStack().canUndo());
    }
}

// A drop asks the save question once the drop has ended, then shows the
// same dialog, whose choice decides what comes in.
TEST_F(ImportDialogTest, ADropGoesThroughTheSameDialog)
{
    folder.writeFile("sprites.asm", kTwoLabels);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path(QStringLiteral("sprites.asm")))});
    const QPoint centre = window->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    EXPECT_TRUE(prompts.shown.empty());

    prompts.answers = {MessageAnswer::No};
    bool shown = false;
    whenModalShows([&](QWidget *modal) {
        ASSERT_NE(modal, nullptr);
        ASSERT_EQ(modal->objectName(), QStringLiteral("importPreview"));
        shown = true;
        EXPECT_EQ(prompts.texts(), QStringList{saveQuestionText()});
        auto *question = modal->findChild<QLabel *>("importQuestion");
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text(), sourcePartsQuestion(QStringLiteral("sprites.asm"), 2));
        auto *label = modal->findChild<QComboBox *>("label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->itemText(0), allSourceParts());
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Down);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return previewShows(modal, path(QStringLiteral("sprites.asm")),
                                    {{"label", "ring"}});
            },
            kWaitMs));
        QTest::mouseClick(okButton(modal), Qt::LeftButton);
    });
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown);
    ASSERT_EQ(tileset().tileCount, 1);
    Tileset packed = tileset();
    packRows(packed);
    EXPECT_EQ(packed.packedRow(0, 0), 0x3C);
}

// Read options the editor has never heard of, as a newer plugin's metadata
// would list them, come out as controls built from their descriptions
// alone; what the user sets in them reaches the reader under their keys, a
// text given several times as a list of its lines, and a control left at
// the reading's default leaves its key out.
TEST(ImportDialogOptions, OptionsItHasNeverSeenAreBuiltFromTheirDescriptions)
{
    const auto option = [](const char *key, const char *control) {
        return QJsonObject{{QStringLiteral("key"), QLatin1String(key)},
                           {QStringLiteral("label"), QStringLiteral("&") + QLatin1String(key)},
                           {QStringLiteral("control"), QLatin1String(control)}};
    };
    QJsonObject shade = option("shade", "number");
    shade.insert(QStringLiteral("lowest"), 1);
    shade.insert(QStringLiteral("highest"), 3);
    QJsonObject define = option("define", "text");
    define.insert(QStringLiteral("repeatable"), true);
    const TransferCatalogue catalogue = catalogueFromMetaData(QJsonObject{
        {QStringLiteral("kinds"),
         QJsonArray{QJsonObject{
             {QStringLiteral("id"), QStringLiteral("mus")},
             {QStringLiteral("name"), QStringLiteral("Made-up sprites")},
             {QStringLiteral("extensions"), QJsonArray{QStringLiteral("mus")}},
             {QStringLiteral("reads"), true},
             {QStringLiteral("previewOnImport"), true},
             {QStringLiteral("readOptions"), QJsonArray{shade, option("sprite", "text"), define,
                                                        option("size-header", "check")}}}}}});
    ASSERT_EQ(catalogue.kinds.size(), 1);
    const TransferKind &kind = catalogue.kinds.first();
    EXPECT_TRUE(kind.previewOnImport);
    ASSERT_EQ(kind.readOptions.size(), 4);
    EXPECT_EQ(kind.readOptions[2].control, OptionControl::Text);
    EXPECT_TRUE(kind.readOptions[2].repeatable);
    EXPECT_FALSE(kind.readOptions[1].repeatable);

    std::vector<QVariantMap> asked;
    const ImportReader read = [&asked](const QVariantMap &choices) {
        asked.push_back(choices);
        ImportResult result;
        result.tilesetBytes = QByteArray("R5Y_FAKES") + QByteArray::fromHex("01 00 00") +
                              QByteArray(8, char(asked.size()));
        return result;
    };
    ImportRequest request;
    request.path = QStringLiteral("/nowhere/sprites.mus");
    request.options = kind.readOptions;
    request.firstReading = read({});
    asked.clear();

    const QVariantMap expected{{"shade", 2},
                               {"sprite", "16x16"},
                               {"define", QStringList{"A=1", "B=2"}},
                               {"size-header", true}};
    QWidget owner;
    owner.show();
    QtImportDialog dialog(&owner);
    whenModalShows([&](QWidget *modal) {
        ASSERT_NE(modal, nullptr);
        auto *shadeBox = modal->findChild<QSpinBox *>("shade");
        auto *spriteLine = modal->findChild<QLineEdit *>("sprite");
        auto *defineLines = modal->findChild<QPlainTextEdit *>("define");
        auto *header = modal->findChild<QCheckBox *>("size-header");
        ASSERT_TRUE(shadeBox && spriteLine && defineLines && header);
        EXPECT_EQ(shadeBox->text(), QStringLiteral("Automatic"));
        shadeBox->setFocus();
        QTest::keyClick(shadeBox, Qt::Key_Up);
        QTest::keyClick(shadeBox, Qt::Key_Up);
        spriteLine->setFocus();
        QTest::keyClicks(spriteLine, "16x16");
        defineLines->setFocus();
        QTest::keyClicks(defineLines, "A=1");
        QTest::keyClick(defineLines, Qt::Key_Return);
        QTest::keyClick(defineLines, Qt::Key_Return);
        QTest::keyClicks(defineLines, " B=2 ");
        header->setFocus();
        QTest::keyClick(header, Qt::Key_Space);
        // Typing pauses: one reading of all the changes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }, kWaitMs));
        QTest::qWait(QtImportDialog::kReadPauseMs * 2);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.back(), expected);
        // Back to the defaults: the keys go.
        shadeBox->setFocus();
        QTest::keyClick(shadeBox, Qt::Key_Down);
        QTest::keyClick(shadeBox, Qt::Key_Down);
        spriteLine->clear();
        defineLines->clear();
        EXPECT_TRUE(QTest::qWaitFor([&] { return asked.size() == 2; }, kWaitMs));
        EXPECT_EQ(asked.back(), (QVariantMap{{"size-header", true}}));
        QTest::mouseClick(okButton(modal), Qt::LeftButton);
    });
    const std::optional<ImportResult> taken = dialog.askImport(request, read);
    ASSERT_TRUE(taken);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(taken->tilesetBytes.back(), char(2));
}

} // namespace
