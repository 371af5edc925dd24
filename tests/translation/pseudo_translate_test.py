#!/usr/bin/env python3
"""The pseudo-language: what it changes in a text and what it keeps.

  pseudo_translate_test.py TRANSLATIONS-FOLDER
"""

import re
import sys
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, sys.argv[1])
from pseudo_translate import pseudo, translate  # noqa: E402

# What the program reads back out of a translation.
KEPT = re.compile(r"%L?(?:\d+|n)|&&|&#?\w+;|&.|<[^>]*>|\n")


class PseudoTest(unittest.TestCase):
    def test_keeps_what_the_program_reads_and_hides_every_english_letter(self):
        cases = ("&Open...", "Saved %1 in %2.", "Line one\nLine two", "<p>Read <b>%1</b>.</p>",
                 "Tom && Jerry", "%n tile(s) of %L1", "a &amp; b", "x",
                 "The file %1 could not be read because it is not a tileset.")
        for text in cases:
            with self.subTest(text):
                shown = pseudo(text)
                self.assertEqual(KEPT.findall(shown), KEPT.findall(text))
                visible = KEPT.sub("", shown)
                self.assertIsNone(re.search(r"[A-Za-z]", visible), shown)
                self.assertIn("[", shown)
                self.assertIn("]", shown)
                untagged = [re.sub(r"<[^>]*>", "", t) for t in (text, shown)]
                self.assertGreaterEqual(len(untagged[1]), 1.35 * len(untagged[0]), shown)

    def test_rich_text_keeps_its_outer_tags_first_and_last(self):
        shown = pseudo("<html><p>Tiles</p></html>")
        self.assertTrue(shown.startswith("<html><p>["), shown)
        self.assertTrue(shown.endswith("]</p></html>"), shown)

    def test_a_catalogue_is_translated_whole_with_both_plural_forms(self):
        tree = ET.ElementTree(ET.fromstring(
            '<TS version="2.1" language="en"><context><name>C</name>'
            '<message><source>Open</source><translation type="unfinished"/></message>'
            '<message numerus="yes"><source>%n tile(s)</source><translation type="unfinished">'
            '<numerusform/><numerusform/></translation></message></context></TS>'))
        translate(tree)
        plain, plural = tree.getroot().iter("message")
        self.assertIsNone(plain.find("translation").get("type"))
        self.assertEqual(plain.findtext("translation"), pseudo("Open"))
        forms = [form.text for form in plural.find("translation").findall("numerusform")]
        self.assertEqual(forms, [pseudo("%n tile"), pseudo("%n tiles")])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
