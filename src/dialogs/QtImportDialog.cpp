#include "dialogs/QtImportDialog.h"

#include "dialogs/OptionFields.h"
#include "document/CellGeometry.h"
#include "model/TilesetFile.h"
#include "views/SheetCells.h"
#include "views/TileView.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace quorvex {

namespace {

// Draws the tileset of a reading into `view` cell by cell, as the tileset
// view draws its cells: a tile pixel a 2 by 2 block, a slot not in use grey.
// A reading that failed leaves every cell grey.
void drawSheet(TileView &view, const ImportResult &reading)
{
    auto tileset = std::make_unique<Tileset>();
    if (!reading.report.failed() && loadTilesetBytes(*tileset, reading.tilesetBytes))
        unpackRows(*tileset);
    else
        *tileset = Tileset();
    for (int index = 0; index < kTileSlots; ++index)
        drawSheetCell(view, *tileset, index);
    view.refresh();
}

// What is said under the preview: the refusal, else how many tiles, then
// each warning without the file's name, which the title already shows.
QString noticeOf(const ImportResult &reading, const QString &path)
{
    if (reading.report.failed())
        return reading.report.failure;
    QStringList lines{QCoreApplication::translate("QtImportDialog", "%n tile(s)", nullptr,
                                                  int(storedTileCount(reading.tilesetBytes)))};
    // As the plugin names the file before each warning.
    const QString prefix =
        QCoreApplication::translate("TransferPlugin", "%1: %2").arg(path, QString());
    for (const QString &warning : reading.report.warnings)
        lines << (warning.startsWith(prefix) ? warning.mid(prefix.size()) : warning);
    return lines.join(QLatin1Char('\n'));
}

// The dialog while it is shown: its choices, the reading shown, and the
// reading due once the user pauses.
class ImportPreview
{
  public:
    ImportPreview(const ImportRequest &request, const ImportReader &read, QWidget *owner);

    int exec() { return dialog_.exec(); }
    const ImportResult &shownReading() const { return shown_; }

  private:
    QLayout *choicesColumn(const ImportRequest &request);
    QLayout *previewColumn();
    void choiceChanged();
    void readChoices();
    void show(const ImportResult &reading);
    void accept();

    QDialog dialog_;
    QString path_;
    ImportReader read_;
    std::vector<std::function<void(QVariantMap &)>> readBack_;
    QVariantMap fixedChoices_; // chosen before the dialog, with no control of their own
    TileView *preview_ = nullptr;
    QLabel *notice_ = nullptr;
    QPushButton *ok_ = nullptr;
    QTimer pause_;
    ImportResult shown_;
};

ImportPreview::ImportPreview(const ImportRequest &request, const ImportReader &read, QWidget *owner)
    : dialog_(owner), path_(request.path), read_(read), fixedChoices_(request.choices)
{
    dialog_.setObjectName(QStringLiteral("importPreview"));
    dialog_.setWindowTitle(QtImportDialog::tr("Import %1").arg(QFileInfo(path_).fileName()));
    auto *layout = new QVBoxLayout(&dialog_);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);
    columns->addLayout(choicesColumn(request));
    columns->addLayout(previewColumn());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog_, [this] { accept(); });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog_, &QDialog::reject);
    layout->addWidget(buttons);

    pause_.setSingleShot(true);
    pause_.setInterval(QtImportDialog::kReadPauseMs);
    QObject::connect(&pause_, &QTimer::timeout, &dialog_, [this] { readChoices(); });
    show(request.firstReading);
}

QLayout *ImportPreview::choicesColumn(const ImportRequest &request)
{
    auto *column = new QVBoxLayout;
    if (!request.question.isEmpty()) {
        auto *question = new QLabel(request.question);
        question->setObjectName(QStringLiteral("importQuestion"));
        question->setTextFormat(Qt::PlainText);
        question->setWordWrap(true);
        column->addWidget(question);
    }
    auto *form = new QFormLayout;
    column->addLayout(form);
    for (const TransferOption &option : request.options) {
        fixedChoices_.remove(option.key);
        const OptionField field =
            makeOptionField(option, {request.choices.value(option.key), true,
                                     request.items.value(option.key), [this] { choiceChanged(); }});
        form->addRow(field.label, field.control);
        readBack_.push_back(field.readBack);
    }
    column->addStretch();
    return column;
}

QLayout *ImportPreview::previewColumn()
{
    auto *column = new QVBoxLayout;
    preview_ = new TileView(kSheetColumns * kCellSize, kSheetRows * kCellSize);
    preview_->setObjectName(QStringLiteral("importTiles"));
    preview_->setAccessibleName(QtImportDialog::tr("Preview of the tiles"));
    column->addWidget(preview_);
    notice_ = new QLabel;
    notice_->setObjectName(QStringLiteral("importNotice"));
    notice_->setTextFormat(Qt::PlainText);
    notice_->setWordWrap(true);
    notice_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // As wide as the sheet above it, however long a refusal is.
    notice_->setMaximumWidth(preview_->width());
    column->addWidget(notice_);
    column->addStretch();
    return column;
}

// OK stays open to a change: pressed before the pause ends, it reads the
// choices as they stand.
void ImportPreview::choiceChanged()
{
    pause_.start();
    ok_->setEnabled(true);
}

void ImportPreview::readChoices()
{
    QVariantMap choices = fixedChoices_;
    for (const auto &readBack : readBack_)
        readBack(choices);
    show(read_(choices));
}

void ImportPreview::show(const ImportResult &reading)
{
    shown_ = reading;
    drawSheet(*preview_, reading);
    notice_->setText(noticeOf(reading, path_));
    ok_->setEnabled(!reading.report.failed());
}

// OK during a pause reads the choices as they stand first, so what comes
// in is what they make, and the user sees it before it comes in where it
// is refused.
void ImportPreview::accept()
{
    if (pause_.isActive()) {
        pause_.stop();
        readChoices();
    }
    if (!shown_.report.failed())
        dialog_.accept();
}

} // namespace

std::optional<ImportResult> QtImportDialog::askImport(const ImportRequest &request,
                                                      const ImportReader &read)
{
    ImportPreview preview(request, read, owner_);
    if (preview.exec() != QDialog::Accepted)
        return std::nullopt;
    return preview.shownReading();
}

} // namespace quorvex
