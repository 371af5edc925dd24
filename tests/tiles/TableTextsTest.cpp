// The kind and option tables keep their English words, which the editor
// gets through the plugin's metadata and translates where it shows them
// (kinds in the context "FileKind", options in "KindOptions"). Every such
// word must be in the library's French and German catalogues under that
// context, so a row added without marking its texts fails here.

#include "libtiles/FileKind.h"
#include "libtiles/KindOptions.h"
#include "translation/Translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

using namespace quorvex;

// Every text of the tables a user sees, with its context.
QList<std::pair<const char *, QString>> tableTexts()
{
    QList<std::pair<const char *, QString>> texts;
    for (const tiles::KindInfo &info : tiles::fileKinds())
        texts.append({"FileKind", info.displayName});
    for (const tiles::KindOption &option : tiles::kindOptions()) {
        for (const QString &text : {option.valueName, option.help, option.label, option.misfit,
                                    option.misfitStandardOutput})
            if (!text.isEmpty())
                texts.append({"KindOptions", text});
        for (const tiles::OptionChoice &choice : option.choices)
            // Pic1 to Pic0 are the calculator's names, the same everywhere.
            if (!choice.label.isEmpty() && !choice.label.startsWith(QStringLiteral("Pic")))
                texts.append({"KindOptions", choice.label});
    }
    return texts;
}

TEST(TableTexts, EachHasAFrenchAndAGermanTranslation)
{
    for (const char *language : {"fr", "de"}) {
        QTranslator catalogue;
        ASSERT_TRUE(catalogue.load(QStringLiteral("quorvex-tiles_") + QLatin1String(language),
                                   translationsDirectory()))
            << language;
        for (const auto &[context, text] : tableTexts()) {
            SCOPED_TRACE(std::string(language) + " " + context + ": " + text.toStdString());
            EXPECT_FALSE(catalogue.translate(context, text.toUtf8().constData()).isEmpty());
        }
    }
}

TEST(TableTexts, ShowTranslatedWhereTheyAreShown)
{
    QTranslator french;
    ASSERT_TRUE(french.load(QStringLiteral("quorvex-tiles_fr"), translationsDirectory()));
    // Installed last, it is asked before the English one the tests run with.
    ASSERT_TRUE(QCoreApplication::installTranslator(&french));
    const tiles::KindOption *columns = tiles::kindOption(QStringLiteral("columns"));
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(tiles::shownText(columns->label),
              QStringLiteral("&Colonnes (tuiles par ligne)\u00a0:"));
    EXPECT_EQ(columns->label, QStringLiteral("&Columns (tiles per row):"));
    QCoreApplication::removeTranslator(&french);
}

} // namespace
