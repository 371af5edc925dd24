#include "document/EditHistory.h"

namespace quorvex {

void EditHistory::record(std::unique_ptr<TilesetStep> step)
{
    step->finish();
    if (step->changesNothing())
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
    if (open_)
        record(std::move(open_));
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
