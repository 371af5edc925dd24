#pragma once

#include "document/TilesetDocument.h"
#include "document/TilesetStep.h"

#include <QUndoStack>

#include <memory>

namespace quorvex {

// The undo history of the record's edits, as far as the file commands see
// it: a tileset that replaces the record starts a history of its own.
class History
{
  public:
    virtual ~History() = default;
    virtual void clear() = 0;
    // The tiles as they are now have just been written to their file.
    virtual void markSaved() {}
};

// The undo history of one document, without a limit on the number of steps.
// Besides the recorded steps it can hold one open step, which is still
// growing (a stroke while the buttons are held); the open step is closed,
// and recorded if it changed anything, before any other step is recorded and
// before an undo or a redo, so the steps always follow one another in the
// order their changes were made.
class EditHistory : public History
{
  public:
    explicit EditHistory(TilesetDocument &document) : document_(document) {}

    TilesetDocument &document() { return document_; }
    QUndoStack &stack() { return stack_; }

    // Closes the open step, then does the step's work through its redo()
    // and records it; a step built obsolete is dropped untouched, so what
    // could be redone stays.
    void push(std::unique_ptr<TilesetStep> step);

    TilesetStep *openStep() const { return open_.get(); }
    void open(std::unique_ptr<TilesetStep> step);
    // Records the open step, whose work is done already, unless it turned
    // out obsolete.
    void closeOpenStep();

    void undo();
    void redo();
    // Forgets every step, the open one included, without touching the document.
    void clear() override;

  private:
    TilesetDocument &document_;
    QUndoStack stack_;
    std::unique_ptr<TilesetStep> open_;
};

} // namespace quorvex
