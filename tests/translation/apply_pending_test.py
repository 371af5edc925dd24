#!/usr/bin/env python3
"""apply_pending.py on a small repository of its own: real lupdate over a few
sources with plain, plural and multi-line texts, and translators' files.

  apply_pending_test.py APPLY_PENDING LUPDATE
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SCRIPT, LUPDATE = sys.argv[1], sys.argv[2]

EDITOR_SOURCE = r'''
#include <QCoreApplication>
QString texts(int n)
{
    QCoreApplication::translate("Window", "&Open...");
    QCoreApplication::translate("Window", "Line one\nLine two");
    QCoreApplication::translate("Window", "Saved %1 in %2.");
    return QCoreApplication::translate("Window", "%n tile(s)", nullptr, n);
}
'''
LIBRARY_SOURCE = r'''
#include <QCoreApplication>
QString texts(int n)
{
    return QCoreApplication::translate("Reader", "Read %n byte(s) of %1.", nullptr, n);
}
'''
HEADER = "context\tsource\ten\tfr\tde\n"
EDITOR_LINES = (
    "Window\t&Open...\t\t&Ouvrir...\t&Öffnen...\n"
    "Window\tLine one\\nLine two\t\tLigne un\\nLigne deux\tZeile eins\\nZeile zwei\n"
    "Window\tSaved %1 in %2.\t\t%1 enregistré dans %2.\t%1 in %2 gespeichert.\n"
    "Window\t%n tile(s)\t%n tile | %n tiles\t%n tuile | %n tuiles\t%n Kachel | %n Kacheln\n"
)
LIBRARY_LINES = (
    "Reader\tRead %n byte(s) of %1.\tRead %n byte of %1. | Read %n bytes of %1.\t"
    "%n octet lu de %1. | %n octets lus de %1.\t%n Byte von %1 gelesen. | "
    "%n Bytes von %1 gelesen.\n"
)


def messages(path):
    """(context, source) -> (type, [forms]) of a catalogue."""
    found = {}
    for context in ET.parse(path).getroot().findall("context"):
        for message in context.findall("message"):
            translation = message.find("translation")
            forms = [form.text for form in translation.findall("numerusform")] or [translation.text]
            found[(context.findtext("name"), message.findtext("source"))] = (
                translation.get("type"), forms)
    return found


class ApplyPendingTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="apply-pending-test-")
        self.addCleanup(shutil.rmtree, self.root)
        for folder, text in (("editor", EDITOR_SOURCE), ("libtiles", LIBRARY_SOURCE)):
            os.makedirs(os.path.join(self.root, "src", folder))
            self.write(f"src/{folder}/Texts.cpp", text)
        os.makedirs(os.path.join(self.root, "translations", "pending"))

    def write(self, path, text):
        with open(os.path.join(self.root, path), "w", encoding="utf-8") as stream:
            stream.write(text)

    def catalogue_bytes(self):
        folder = os.path.join(self.root, "translations")
        found = {}
        for name in os.listdir(folder):
            if name.endswith(".ts"):
                with open(os.path.join(folder, name), "rb") as stream:
                    found[name] = stream.read()
        return found

    def catalogue(self, name):
        return messages(os.path.join(self.root, "translations", name + ".ts"))

    def run_script(self, *extra):
        return subprocess.run([sys.executable, SCRIPT, "--root", self.root, "--lupdate", LUPDATE,
                               *extra], capture_output=True, text=True)

    def test_fills_every_catalogue_and_a_second_run_changes_nothing(self):
        self.write("translations/pending/one.tsv", HEADER + EDITOR_LINES)
        self.write("translations/pending/two.tsv", LIBRARY_LINES)
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        french = self.catalogue("quorvex_fr")
        self.assertEqual(french[("Window", "&Open...")], (None, ["&Ouvrir..."]))
        self.assertEqual(french[("Window", "Line one\nLine two")], (None, ["Ligne un\nLigne deux"]))
        self.assertEqual(french[("Window", "%n tile(s)")], (None, ["%n tuile", "%n tuiles"]))
        self.assertEqual(self.catalogue("quorvex-tiles_de")[("Reader", "Read %n byte(s) of %1.")],
                         (None, ["%n Byte von %1 gelesen.", "%n Bytes von %1 gelesen."]))
        # English holds the plural texts alone, each catalogue its own folders'.
        self.assertEqual(self.catalogue("quorvex_en"),
                         {("Window", "%n tile(s)"): (None, ["%n tile", "%n tiles"])})
        self.assertNotIn(("Reader", "Read %n byte(s) of %1."), self.catalogue("quorvex_fr"))
        before = self.catalogue_bytes()
        self.assertEqual(len(before), 6)
        self.assertEqual(self.run_script().returncode, 0)
        self.assertEqual(self.catalogue_bytes(), before)

    def test_reports_what_is_missing_or_wrong_and_fills_none_of_it(self):
        lines = EDITOR_LINES.replace("%1 enregistré dans %2.", "enregistré dans %2.")
        lines = lines.replace("%n Kachel | %n Kacheln", "%n Kacheln")
        lines = lines.replace("Window\t&Open...\t\t&Ouvrir...\t&Öffnen...\n", "Window\t&Open...\t\n")
        self.write("translations/pending/one.tsv", lines)
        result = self.run_script()
        self.assertEqual(result.returncode, 1)
        self.assertIn("one.tsv:3: Window: \"Saved %1 in %2.\" in fr: placeholders", result.stdout)
        self.assertIn("one.tsv:4: Window: \"%n tile(s)\" in de: 1 plural forms instead of 2",
                      result.stdout)
        self.assertIn("one.tsv:1: 3 columns instead of 5", result.stdout)
        for unfinished in ('quorvex_fr.ts: Window: "Saved %1 in %2."',
                           'quorvex_de.ts: Window: "%n tile(s)"',
                           'quorvex_fr.ts: Window: "&Open..."',
                           'quorvex-tiles_fr.ts: Reader: "Read %n byte(s) of %1."'):
            self.assertIn("unfinished: " + unfinished, result.stdout)
        self.assertEqual(self.catalogue("quorvex_fr")[("Window", "Saved %1 in %2.")][0],
                         "unfinished")
        self.assertEqual(self.run_script("--allow-unfinished").returncode, 0)

    def test_keeps_a_translation_already_there_and_drops_texts_gone_from_the_sources(self):
        self.write("translations/pending/one.tsv", EDITOR_LINES + LIBRARY_LINES)
        self.assertEqual(self.run_script().returncode, 0)
        self.write("translations/pending/one.tsv",
                   EDITOR_LINES.replace("&Ouvrir...", "O&uvrir...") + LIBRARY_LINES)
        self.write("src/editor/Texts.cpp", EDITOR_SOURCE.replace("Line one\\nLine two", "Line one"))
        result = self.run_script("--allow-unfinished")
        self.assertIn("kept the catalogue's translation", result.stdout)
        french = self.catalogue("quorvex_fr")
        self.assertEqual(french[("Window", "&Open...")], (None, ["&Ouvrir..."]))
        self.assertNotIn(("Window", "Line one\nLine two"), french)
        self.assertEqual(french[("Window", "Line one")][0], "unfinished")
        self.assertIn("one.tsv:2: Window: \"Line one\nLine two\" is in no catalogue", result.stdout)

    def test_check_fails_on_a_text_new_gone_or_lost_and_touches_nothing(self):
        self.write("translations/pending/one.tsv", EDITOR_LINES + LIBRARY_LINES)
        self.assertEqual(self.run_script().returncode, 0)
        self.assertEqual(self.run_script("--check").returncode, 0)
        before = self.catalogue_bytes()
        cases = (
            ("gone", EDITOR_SOURCE.replace('"Saved %1 in %2."', '"Line one"'),
             'quorvex_fr.ts: Window: "Saved %1 in %2." (vanished)'),
            ("new", EDITOR_SOURCE.replace("return", 'QCoreApplication::translate("Window", "New");'
                                                    "\n    return"),
             'quorvex_de.ts: Window: "New" (unfinished)'),
            # Filed under its class, asked for under QObject: never translated.
            ("without Q_OBJECT", EDITOR_SOURCE + "#include <QObject>\nclass Lost : public QObject\n"
             "{\npublic:\n    QString f() { return tr(\"Lost\"); }\n};\n",
             "lupdate: src/editor/Texts.cpp:14: Class 'Lost' lacks Q_OBJECT macro"),
        )
        for what, source, expected in cases:
            with self.subTest(what):
                self.write("src/editor/Texts.cpp", source)
                result = self.run_script("--check")
                self.assertEqual(result.returncode, 1)
                self.assertIn(expected, result.stdout)
                self.assertEqual(self.catalogue_bytes(), before)

    def test_check_waits_for_texts_whose_translations_are_pending_and_only_for_those(self):
        self.write("translations/pending/one.tsv", EDITOR_LINES)
        self.write("translations/pending/two.tsv", LIBRARY_LINES)
        result = self.run_script("--check")
        self.assertEqual(result.returncode, 77, result.stdout + result.stderr)
        self.assertIn("12 entries wait for apply_pending.py", result.stdout)
        self.write("translations/pending/two.tsv",
                   LIBRARY_LINES.replace(" | %n Bytes von", " %n Bytes von"))
        result = self.run_script("--check")
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn('unfinished: quorvex-tiles_de.ts: Reader: "Read %n byte(s) of %1." (unfinished)',
                      result.stdout)

    def test_doubtful_translations_are_filled_and_pointed_out(self):
        lines = (EDITOR_LINES.replace("\t&Ouvrir...", "\tOuvrir...")
                 .replace("%1 in %2 gespeichert.", "%1 in %2 gespeichert")
                 .replace("Ligne un\\nLigne deux", "Ligne un : deux"))
        self.write("translations/pending/one.tsv", lines + LIBRARY_LINES)
        result = self.run_script()
        self.assertEqual(result.returncode, 0, result.stdout)
        for note in ('one.tsv:1: Window: "&Open..." in fr: the accelerator (&) is not kept',
                     'one.tsv:3: Window: "Saved %1 in %2." in de: ends with "", the source with "."',
                     'one.tsv:2: Window: "Line one\nLine two" in fr: no no-break space before : ? ! '
                     'or ;'):
            self.assertIn("note: " + note, result.stdout)
        self.assertEqual(self.catalogue("quorvex_fr")[("Window", "&Open...")], (None, ["Ouvrir..."]))
        self.assertEqual(result.stdout.count("note: "), 3, result.stdout)

    def test_two_files_that_disagree_are_an_error(self):
        self.write("translations/pending/a.tsv", EDITOR_LINES + LIBRARY_LINES)
        self.write("translations/pending/b.tsv", EDITOR_LINES.replace("&Öffnen...", "Ö&ffnen..."))
        result = self.run_script()
        self.assertEqual(result.returncode, 1)
        self.assertIn("b.tsv:1: Window: \"&Open...\" is translated otherwise in a.tsv:1",
                      result.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
