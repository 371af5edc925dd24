#pragma once

#include "document/EditingState.h"
#include "model/Tileset.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace quorvex {

// One byte, so that a "Set as Start" step keeps it without growing.
enum class StartId : std::uint8_t
{
    Solid,
    Hurty
};

// The tileset being edited and what is being done with it, for the whole run.
// Every change made through its functions is announced, so the views, the
// outlines, the caption and the enabled states follow whoever made it: a
// command, an undo, a redo or a file read. The record itself is reachable
// for reading and for the file's bookkeeping (its fingerprint), which
// nothing on screen shows.
class TilesetDocument : public QObject
{
    Q_OBJECT

  public:
    explicit TilesetDocument(QObject *parent = nullptr);

    const Tileset &record() const { return record_; }
    // Changes made here directly are not announced.
    Tileset &record() { return record_; }
    EditingState &editing() { return editing_; }
    const EditingState &editing() const { return editing_; }
    int currentTile() const { return editing_.currentTile(); }

    // One pixel of a tile slot, announced as that pixel alone, so that a
    // stroke redraws one square at a time; the slot must lie in 0..255.
    void setPixel(int tile, int row, int column, std::uint8_t value);
    // The pixels of a slot were changed in place through record().
    void tileEdited(int tile);
    // Puts a blank tile in at `index` and moves the tiles from there on up;
    // the list must have room.
    void openTileSlot(int index);
    // Takes the tile at `index` out and moves the tiles after it down.
    void closeTileSlot(int index);
    void setStart(StartId start, std::uint8_t tile);
    void setCurrentTile(int tile) { editing_.setCurrentTile(tile); }
    void setFileName(const QString &fileName);
    // A whole other tileset takes the record's place, with tile 0 current;
    // everything is announced once.
    void replace(const Tileset &record);

  signals:
    void pixelChanged(int tile, int row, int column);
    void tileChanged(int tile);
    // The tiles from `from` on may have moved, and the count may differ.
    void tilesChanged(int from);
    void startsChanged();
    void currentTileChanged(int tile);
    void fileNameChanged(const QString &fileName);

  private:
    Tileset record_;
    EditingState editing_;
};

} // namespace quorvex
