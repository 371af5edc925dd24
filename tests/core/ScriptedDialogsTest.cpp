#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>

using namespace quorvex;
using namespace quorvex::test;

namespace {

// A box or dialog nobody scripted still fails the test, but as a failure of
// its own: it is dismissed as Escape would, and the test, or the next row of
// a table, goes on.
TEST(ScriptedDialogs, AnUnexpectedBoxFailsTheTestAndIsDismissedAsEscapeWould)
{
    const struct
    {
        MessageButtons buttons;
        MessageAnswer escape;
    } rows[] = {
        {MessageButtons::Ok, MessageAnswer::Ok},
        {MessageButtons::YesNo, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Cancel},
    };
    ScriptedPrompts prompts;
    for (const auto &row : rows) {
        SCOPED_TRACE(static_cast<int>(row.buttons));
        MessageAnswer answer = MessageAnswer::Yes;
        EXPECT_NONFATAL_FAILURE(
            answer = prompts.showMessage({QStringLiteral("Sure?"), QString(), row.buttons}),
            "unexpected message box: Sure?");
        EXPECT_EQ(answer, row.escape);
    }
    EXPECT_EQ(prompts.shown.size(), 3u);

    ScriptedFileDialog dialog;
    std::optional<QString> chosen = QStringLiteral("kvqabcde.bin");
    EXPECT_NONFATAL_FAILURE(
        chosen = dialog.choose(FileDialogKind::Open, QStringLiteral("Open"), FileFilter{}),
        "unexpected file dialog: Open");
    EXPECT_EQ(chosen, std::nullopt);
}

} // namespace
