#pragma once

// Listens to everything a document announces and keeps it in order as text,
// so tests can check both what a command did to the record and what the
// window would hear of it, without a window.

#include "document/FileCommands.h"
#include "document/TilesetDocument.h"

#include <QObject>
#include <QString>

#include <string>
#include <vector>

namespace quorvex::test {

class DocumentRecorder
{
  public:
    explicit DocumentRecorder(TilesetDocument &document)
    {
        QObject::connect(&document, &TilesetDocument::pixelChanged, &context_,
                         [this](int tile, int row, int column) {
                             calls.push_back("pixel(" + std::to_string(tile) + "," +
                                             std::to_string(row) + "," + std::to_string(column) +
                                             ")");
                         });
        QObject::connect(&document, &TilesetDocument::tileChanged, &context_,
                         [this](int tile) { record("tile", tile); });
        QObject::connect(&document, &TilesetDocument::tilesChanged, &context_,
                         [this](int from) { record("tiles", from); });
        QObject::connect(&document, &TilesetDocument::startsChanged, &context_, [this, &document] {
            calls.push_back("starts(" + std::to_string(document.record().solidStart) + "," +
                            std::to_string(document.record().hurtyStart) + ")");
        });
        QObject::connect(&document, &TilesetDocument::currentTileChanged, &context_,
                         [this](int tile) { record("current", tile); });
        QObject::connect(&document, &TilesetDocument::fileNameChanged, &context_,
                         [this](const QString &fileName) {
                             caption = windowCaption(fileName);
                             calls.emplace_back("fileName");
                         });
        QObject::connect(&document.editing(), &EditingState::clipboardFilled, &context_,
                         [this] { calls.emplace_back("clipboard"); });
    }

    std::vector<std::string> calls;
    // The caption the last file name announced would give the window.
    QString caption;

  private:
    void record(const char *what, int value)
    {
        calls.push_back(std::string(what) + "(" + std::to_string(value) + ")");
    }

    QObject context_;
};

} // namespace quorvex::test
