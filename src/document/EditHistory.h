#pragma once

#include "document/Environment.h"
#include "document/TilesetStep.h"

#include <QUndoStack>

#include <memory>
#include <utility>

namespace quorvex {

// The undo history of one record, without a limit on the number of steps.
// Besides the recorded steps it can hold one open step, which is still
// growing (a stroke while the buttons are held); the open step is closed,
// and recorded if it changed anything, before any other step is recorded and
// before an undo or a redo, so the steps always follow one another in the
// order their changes were made.
class EditHistory : public History
{
  public:
    EditHistory(Tileset &tileset, TileViews &views, Outlines &outlines, Availability &availability)
        : context_{tileset, views, outlines, availability}
    {
    }

    EditContext &context() { return context_; }
    QUndoStack &stack() { return stack_; }

    // Runs one command as a step: closes the open step first, so that the
    // steps keep the order of their changes, makes a Step from the record as
    // the command finds it, runs the command and records the step unless the
    // command changed nothing.
    template <typename Step, typename Command, typename... StepArguments>
    void run(Command command, StepArguments &&...arguments)
    {
        closeOpenStep();
        auto step = std::make_unique<Step>(context_, std::forward<StepArguments>(arguments)...);
        command(context_);
        record(std::move(step));
    }

    TilesetStep *openStep() const { return open_.get(); }
    void open(std::unique_ptr<TilesetStep> step);
    void closeOpenStep();

    void undo();
    void redo();
    // Forgets every step, the open one included, without touching the record.
    void clear() override;

  private:
    // Finishes a step whose command has just run and records it, unless it
    // changed nothing.
    void record(std::unique_ptr<TilesetStep> step);

    EditContext context_;
    QUndoStack stack_;
    std::unique_ptr<TilesetStep> open_;
};

} // namespace quorvex
