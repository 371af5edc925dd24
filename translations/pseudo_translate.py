#!/usr/bin/env python3
"""Translates a catalogue lupdate wrote into the pseudo-language the tests
use: every letter accented, the text about 40% longer and in brackets, so a
text that escaped translation shows as plain English and one sized for
English shows too short.

  pseudo_translate.py --root REPOSITORY --lupdate LUPDATE --language CODE OUT-DIR
  pseudo_translate.py --qt-catalogue QT.qm --lconvert LCONVERT --language CODE OUT-DIR

lupdate reads the sources of each catalogue (as apply_pending.py divides
them) into OUT-DIR/<catalogue>_<CODE>.ts, which is then translated in place.
With --qt-catalogue, the English texts of one of Qt's own catalogues (any
language's: lconvert reads them back out of it) become
OUT-DIR/qtbase_<CODE>.ts, so that Yes, No and the file dialog show in the
pseudo-language too.

What the program reads back stays as it is: %1 and %n (and %L1, %Ln), the
& of an accelerator with its letter, \\n, HTML tags and entities. A plural
text gets each of its forms so.
"""

import argparse
import os
import re
import subprocess
import xml.etree.ElementTree as ET

from apply_pending import catalogue_folders

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "åƀçđéƒĝĥíĵķĺɱñöþǫŕšŧüṽŵẋýžÅƁÇĐÉƑĜĤÍĴĶĹṀÑÖÞǪŔŠŦÜṼŴẊÝŽ"))
# What is copied through untouched: placeholders, an accelerator with its
# letter (or a literal "&&"), tags and entities, and line breaks.
KEPT = re.compile(r"%L?(?:\d+|n)|&&|&#?\w+;|&.|<[^>]*>|\n")
LEADING_TAGS = re.compile(r"^(?:\s*<[^>]*>)*")
TRAILING_TAGS = re.compile(r"(?:<[^>]*>\s*)*$")
# Words of about the width of the text they lengthen, which a narrow filler
# would not be.
FILLER = "ĺöŕéɱ íþšüɱ đöĺöŕ šíŧ åɱéŧ çöñšéçŧéŧüŕ åđíþíšçíñĝ éĺíŧ "
GROWTH = 0.4


def accent(text):
    pieces = []
    position = 0
    for kept in KEPT.finditer(text):
        pieces.append("".join(ACCENTED.get(c, c) for c in text[position:kept.start()]))
        pieces.append(kept.group())
        position = kept.end()
    pieces.append("".join(ACCENTED.get(c, c) for c in text[position:]))
    return "".join(pieces)


def pseudo(text):
    """[Åççéñŧéđ ŧéẋŧ ĺöŕéɱ]: a rich text keeps its outer tags outside."""
    if not text:
        return text
    head = LEADING_TAGS.match(text).group()
    tail = TRAILING_TAGS.search(text, len(head)).group()
    body = text[len(head):len(text) - len(tail)]
    visible = len(re.sub(r"<[^>]*>", "", body))
    padding = max(1, round(visible * GROWTH) - 3)
    filler = (FILLER * (padding // len(FILLER) + 1))[:padding].rstrip() or FILLER[0]
    return f"{head}[{accent(body)} {filler}]{tail}"


def translate(tree):
    # English plural rules: one form for one, another for the rest.
    tree.getroot().set("language", "en")
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        for child in list(translation):
            translation.remove(child)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            translation.text = None
            # The English forms, told apart: "(s)" becomes nothing and "s".
            for form in (source.replace("(s)", ""), source.replace("(s)", "s")):
                ET.SubElement(translation, "numerusform").text = pseudo(form)
        else:
            translation.text = pseudo(source)


def translate_file(path):
    tree = ET.parse(path)
    translate(tree)
    with open(path, "w", encoding="utf-8") as stream:
        stream.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        stream.write(ET.tostring(tree.getroot(), encoding="unicode"))
        stream.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root")
    parser.add_argument("--lupdate")
    parser.add_argument("--qt-catalogue")
    parser.add_argument("--lconvert")
    parser.add_argument("--language", required=True)
    parser.add_argument("out")
    arguments = parser.parse_args()
    os.makedirs(arguments.out, exist_ok=True)
    if arguments.qt_catalogue:
        path = os.path.join(arguments.out, f"qtbase_{arguments.language}.ts")
        subprocess.run([arguments.lconvert, "-i", arguments.qt_catalogue, "-o", path], check=True)
        translate_file(path)
        return
    for catalogue, folders in catalogue_folders(arguments.root).items():
        path = os.path.abspath(os.path.join(arguments.out, f"{catalogue}_{arguments.language}.ts"))
        if os.path.exists(path):
            os.remove(path)  # lupdate would keep what the sources no longer have
        # -I src, so that tr() gets the context the program asks with.
        subprocess.run([arguments.lupdate, "-silent", "-locations", "none", "-I", "src",
                        "-target-language", "en", *folders, "-ts", path],
                       cwd=arguments.root, check=True,
                       # Qt 6.4's lupdate can loop for good on some expressions
                       # (a template call among translate()'s arguments).
                       timeout=120)
        translate_file(path)


if __name__ == "__main__":
    main()
