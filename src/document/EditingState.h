#pragma once

#include "model/Tileset.h"

#include <QObject>

#include <cstdint>
#include <optional>

namespace quorvex {

// What the editor is doing with the tileset, as opposed to the tileset
// itself: the tile being edited, the one-tile clipboard, the tile a context
// menu was opened on and whether Save is running Save As. None of it is
// saved, recovered or compared as work.
class EditingState : public QObject
{
    Q_OBJECT

  public:
    using QObject::QObject;

    int currentTile() const { return currentTile_; }
    // Announces the tile when it differs from the one before.
    void setCurrentTile(int tile);

    const TilePixels &clipboardTile() const { return clipboardTile_; }
    // Announces that Paste has a tile to paste, every time.
    void setClipboardTile(const TilePixels &pixels);

    std::optional<std::uint8_t> popupTile() const { return popupTile_; }
    void setPopupTile(std::optional<std::uint8_t> tile) { popupTile_ = tile; }

    bool saveAsFromSave() const { return saveAsFromSave_; }
    void setSaveAsFromSave(bool running) { saveAsFromSave_ = running; }

  signals:
    void currentTileChanged(int tile);
    void clipboardFilled();

  private:
    std::int16_t currentTile_ = 0;
    TilePixels clipboardTile_{};
    std::optional<std::uint8_t> popupTile_;
    bool saveAsFromSave_ = false;
};

} // namespace quorvex
