#pragma once

// Which lines of a source are live: the stack of its open #if/.if blocks.
// Only the live branch of each is read, so the same label or array under two
// branches of one conditional is one label, not two.

#include <QList>
#include <QString>

namespace quorvex::tiles {

struct SourceFile;

class SourceConditionals
{
  public:
    // Whether the lines here are read.
    bool live() const { return frames.isEmpty() || frames.last().live; }
    // Whether an #elif met here decides anything (no branch before it was
    // taken, in live code): its condition is not worked out otherwise, as an
    // #if's is not in dead code.
    bool elseIfDecides() const;
    bool isOpen() const { return !frames.isEmpty(); }
    // The line of the innermost open #if.
    int openLine() const { return frames.isEmpty() ? 0 : frames.last().line; }
    // Why `file`, ending here, is refused: the innermost #if is not closed.
    QString unclosedRefusal(const SourceFile &file) const;

    void open(bool condition, int line);
    // False where no #if is open or its #else came already.
    bool otherwiseIf(bool condition);
    bool otherwise();
    bool close();

  private:
    struct Frame
    {
        bool outerLive;
        bool taken; // a branch was live
        bool live;
        bool elseSeen;
        int line;
    };
    QList<Frame> frames;
};

} // namespace quorvex::tiles
