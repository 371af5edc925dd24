#include "document/EditHistory.h"

namespace quorvex {

void EditHistory::push(std::unique_ptr<TilesetStep> step)
{
    closeOpenStep();
    // QUndoStack::push would drop an obsolete step too, but only after
    // discarding the steps that could be redone.
    if (step->isObsolete())
        return;
    stack_.push(step.release());
}

void EditHistory::open(std::unique_ptr<TilesetStep> step)
{
    closeOpenStep();
    open_ = std::move(step);
}

void EditHistory::closeOpenStep()
{
    if (!open_)
        return;
    std::unique_ptr<TilesetStep> step = std::move(open_);
    step->close();
    if (!step->isObsolete())
        stack_.push(step.release());
}

void EditHistory::undo()
{
    closeOpenStep();
    stack_.undo();
}

void EditHistory::redo()
{
    closeOpenStep();
    stack_.redo();
}

void EditHistory::clear()
{
    open_.reset();
    stack_.clear();
}

} // namespace quorvex
