/*
 * Carries out every change to the record and then emits the signal naming what moved, so each view
 * follows; edits made straight through record() need tileEdited to be announced.
 */
#include "document/TilesetDocument.h"

#include "model/TileSlots.h"

namespace quorvex {

TilesetDocument::TilesetDocument(QObject *parent) : QObject(parent)
{
    // Forwards the editing state's current-tile signal as the document's own, so listeners connect
    // to one object.
    connect(&editing_, &EditingState::currentTileChanged, this,
            &TilesetDocument::currentTileChanged);
}

void TilesetDocument::setPixel(int tile, int row, int column, std::uint8_t value)
{
    record_.pixel(tile, row, column) = value;
    emit pixelChanged(tile, row, column);
}

void TilesetDocument::tileEdited(int tile)
{
    emit tileChanged(tile);
}

void TilesetDocument::openTileSlot(int index)
{
    quorvex::openTileSlot(record_, index);
    // Every tile from index on shifted, so the signal starts there.
    emit tilesChanged(index);
}

void TilesetDocument::closeTileSlot(int index)
{
    quorvex::closeTileSlot(record_, index);
    emit tilesChanged(index);
}

void TilesetDocument::setStart(StartId start, std::uint8_t tile)
{
    (start == StartId::Solid ? record_.solidStart : record_.hurtyStart) = tile;
    emit startsChanged();
}

void TilesetDocument::setFileName(const QString &fileName)
{
    record_.fileName = fileName;
    emit fileNameChanged(fileName);
}

void TilesetDocument::replace(const Tileset &record)
{
    record_ = record;
    // The previous current tile may lie past the new record's count.
    editing_.setCurrentTile(0);
    emit startsChanged();
    emit tilesChanged(0);
    emit fileNameChanged(record_.fileName);
}

} // namespace quorvex
