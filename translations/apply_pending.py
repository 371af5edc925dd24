#!/usr/bin/env python3
"""Brings the six catalogues up to date with the sources and fills them from
the translators' files.

  apply_pending.py [--root DIR] [--lupdate PATH] [--allow-unfinished]
  apply_pending.py --check [--root DIR] [--lupdate PATH]

1. lupdate reads the sources into translations/quorvex_{en,fr,de}.ts (the
   editor: every folder of src/ but the formats library's three) and
   translations/quorvex-tiles_{en,fr,de}.ts (those three); the English ones
   hold only the texts with plural forms. Texts gone from the sources are
   dropped.
2. Every entry still without a translation is filled from
   translations/pending/*.tsv: one text a line, five tab-separated columns,
   context, source (with \\n, \\t and \\\\ for a newline, a tab and a
   backslash), the English plural forms, French and German; the forms of a
   plural text separated by " | ". A translation already in a catalogue is
   kept: a pending line that says otherwise is reported.
3. lupdate runs once more, so the files are in its own form and a later run
   over the same sources changes nothing.

A translation that is filled but looks wrong (an accelerator lost, other
closing punctuation, French without its no-break space before : ? ! ;) is
pointed out in a note.

Every entry left unfinished is printed; the exit status is 1 if there is any
(or a pending file is malformed), unless --allow-unfinished.

--check changes nothing: it runs lupdate over a copy of the sources and the
catalogues, keeping what it would drop, and fails on any entry left
unfinished, vanished (its text is gone from the sources) or obsolete, and on
anything lupdate complains of (a class that calls tr() without Q_OBJECT).
Where every unfinished entry is translated in a pending file, it exits 77
instead: the catalogues wait for this script to bring them in (a branch
before the merge).

lupdate's complaints are errors in both modes.
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from dataclasses import dataclass, field

LIBRARY_FOLDERS = ("libtiles", "tiles", "transferplugin")
LANGUAGES = {"en": "en", "fr": "fr_FR", "de": "de_DE"}
FORM_SEPARATOR = " | "
PLACEHOLDER = re.compile(r"%(\d+)")
COLUMNS = ("context", "source", "en", "fr", "de")
# The exit status of --check on a branch whose translations still wait in
# the pending files (CTest's "skipped").
WAITING = 77


def catalogue_folders(root):
    """The source folders each catalogue is read from."""
    src = os.path.join(root, "src")
    folders = sorted(name for name in os.listdir(src) if os.path.isdir(os.path.join(src, name)))
    editor = [os.path.join("src", name) for name in folders if name not in LIBRARY_FOLDERS]
    library = [os.path.join("src", name) for name in folders if name in LIBRARY_FOLDERS]
    return {"quorvex": editor, "quorvex-tiles": library}


def catalogue_path(root, catalogue, language):
    return os.path.join(root, "translations", f"{catalogue}_{language}.ts")


# lupdate reads all the sources in well under a second.
LUPDATE_SECONDS = 120


def lupdate_command(lupdate, folders, ts_file, language, keep_obsolete=False):
    # No source lines in the catalogues: they move with every edit of a file,
    # and would set the catalogues of two branches apart at each merge.
    # -I src: a tr() in a file of a class's methods takes the class's context
    # from its header, namespace and all, as the program asks for it.
    command = [lupdate, "-silent", "-locations", "none", "-I", "src",
               "-target-language", LANGUAGES[language]]
    if not keep_obsolete:
        command.append("-no-obsolete")
    if language == "en":
        command.append("-pluralonly")
    return command + folders + ["-ts", ts_file]


def run_lupdate(root, lupdate, keep_obsolete=False):
    """What lupdate complained of: a text it could not read, or one it files
    under another context than the program asks for at run time (a class
    calling tr() without Q_OBJECT), which would never be translated."""
    complaints = []
    for catalogue, folders in catalogue_folders(root).items():
        for language in LANGUAGES:
            command = lupdate_command(lupdate, folders, catalogue_path(root, catalogue, language),
                                      language, keep_obsolete)
            # Qt 6.4's lupdate can loop for good on some expressions (a
            # template call among translate()'s arguments): fail, don't hang.
            result = subprocess.run(command, cwd=root, check=True, capture_output=True, text=True,
                                    timeout=LUPDATE_SECONDS)
            for line in (result.stderr + result.stdout).splitlines():
                line = line.replace(root + os.sep, "")
                if line.strip() and line not in complaints:
                    complaints.append(line)
    return complaints


# The pending files.

def unescape(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


@dataclass
class Pending:
    # (context, source) -> {language: text}; where from, for the reports.
    texts: dict = field(default_factory=dict)
    origin: dict = field(default_factory=dict)
    used: set = field(default_factory=set)
    problems: list = field(default_factory=list)


def read_pending(paths):
    pending = Pending()
    for path in paths:
        with open(path, encoding="utf-8") as stream:
            for number, line in enumerate(stream, 1):
                line = line.rstrip("\n").rstrip("\r")
                where = f"{os.path.basename(path)}:{number}"
                if not line.strip() or line.startswith("#"):
                    continue
                columns = line.split("\t")
                if tuple(columns) == COLUMNS:
                    continue
                if len(columns) != len(COLUMNS):
                    pending.problems.append(
                        f"{where}: {len(columns)} columns instead of {len(COLUMNS)}")
                    continue
                context, source = unescape(columns[0]), unescape(columns[1])
                texts = {language: unescape(text)
                         for language, text in zip(COLUMNS[2:], columns[2:]) if text}
                key = (context, source)
                if key in pending.texts and pending.texts[key] != texts:
                    earlier = pending.origin[key]
                    pending.problems.append(
                        f"{where}: {context}: \"{columns[1]}\" is translated otherwise in {earlier}")
                    continue
                pending.texts[key] = texts
                pending.origin[key] = where
    return pending


# The catalogues.

def is_numerus(message):
    return message.get("numerus") == "yes"


def translation_forms(translation):
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms]


def is_finished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") is not None:
        return False
    if is_numerus(message):
        forms = translation_forms(translation)
        return bool(forms) and all(forms)
    return bool(translation.text)


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


ACCELERATOR = re.compile(r"&(?!&)(?=\S)")
FRENCH_SPACED = re.compile(r"[^\u00a0\u202f](?=[:?!;](\s|$))")


def trailing_punctuation(text):
    return re.search(r"[.:?!]*$", text.replace("…", "...").rstrip()).group()


def doubtful(source, text, language):
    """What a reviewer should look at in a translation that is otherwise
    usable, or None."""
    if len(ACCELERATOR.findall(source)) != len(ACCELERATOR.findall(text)):
        return "the accelerator (&) is not kept"
    if trailing_punctuation(source) != trailing_punctuation(text):
        return f"ends with \"{trailing_punctuation(text)}\", the source with " \
            f"\"{trailing_punctuation(source)}\""
    if language == "fr" and FRENCH_SPACED.search(text):
        return "no no-break space before : ? ! or ;"
    return None


def check_forms(source, forms, numerus, expected_count):
    """Why these forms cannot stand for the source, or None."""
    if numerus and len(forms) != expected_count:
        return f"{len(forms)} plural forms instead of {expected_count}"
    for form in forms:
        if not form:
            return "an empty form"
        if placeholders(form) != placeholders(source):
            return f"placeholders {placeholders(form)} instead of {placeholders(source)}"
    return None


def fill_catalogue(tree, language, pending, problems, notes, name):
    root = tree.getroot()
    for context in root.findall("context"):
        context_name = context.findtext("name") or ""
        for message in list(context.findall("message")):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                context.remove(message)
                continue
            source = message.findtext("source") or ""
            key = (context_name, source)
            text = pending.texts.get(key, {}).get(language)
            if text is None:
                continue
            pending.used.add(key)
            if translation is None:
                translation = ET.SubElement(message, "translation")
            numerus = is_numerus(message)
            forms = text.split(FORM_SEPARATOR) if numerus else [text]
            if is_finished(message):
                current = translation_forms(translation) if numerus else [translation.text]
                if current != forms:
                    notes.append(f"{name}: {context_name}: \"{source}\": kept the catalogue's "
                                 f"translation; {pending.origin[key]} has another")
                continue
            expected = len(translation.findall("numerusform")) or 2
            reason = check_forms(source, forms, numerus, expected)
            if reason:
                problems.append(f"{pending.origin[key]}: {context_name}: \"{source}\" in "
                                f"{language}: {reason}")
                continue
            for form in forms:
                doubt = doubtful(source, form, language)
                if doubt:
                    notes.append(f"{pending.origin[key]}: {context_name}: \"{source}\" in "
                                 f"{language}: {doubt}")
            for child in list(translation):
                translation.remove(child)
            translation.attrib.pop("type", None)
            if numerus:
                translation.text = None
                for form in forms:
                    ET.SubElement(translation, "numerusform").text = form
            else:
                translation.text = text
    for context in list(root.findall("context")):
        if context.find("message") is None:
            root.remove(context)


def unfinished_entries(tree, name):
    found = []
    for context in tree.getroot().findall("context"):
        for message in context.findall("message"):
            if not is_finished(message):
                translation = message.find("translation")
                kind = (translation.get("type") if translation is not None else None) or "empty"
                found.append(f"{name}: {context.findtext('name')}: "
                             f"\"{message.findtext('source')}\" ({kind})")
    return found


def write_catalogue(tree, path):
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as stream:
        stream.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        stream.write(body)
        stream.write("\n")


def apply(root, lupdate, allow_unfinished, out=sys.stdout):
    complaints = run_lupdate(root, lupdate) if lupdate else []
    pending = read_pending(sorted(glob.glob(os.path.join(root, "translations", "pending",
                                                         "*.tsv"))))
    problems = ["lupdate: " + line for line in complaints] + pending.problems
    notes = []
    unfinished = []
    for catalogue in ("quorvex", "quorvex-tiles"):
        for language in LANGUAGES:
            path = catalogue_path(root, catalogue, language)
            name = os.path.basename(path)
            tree = ET.parse(path)
            fill_catalogue(tree, language, pending, problems, notes, name)
            write_catalogue(tree, path)
            unfinished += unfinished_entries(tree, name)
    if lupdate:
        run_lupdate(root, lupdate)
    for key in sorted(set(pending.texts) - pending.used):
        notes.append(f"{pending.origin[key]}: {key[0]}: \"{key[1]}\" is in no catalogue")
    for line in notes:
        print("note: " + line, file=out)
    for line in problems:
        print("error: " + line, file=out)
    for line in unfinished:
        print("unfinished: " + line, file=out)
    print(f"{len(unfinished)} unfinished, {len(problems)} errors", file=out)
    return 0 if allow_unfinished or not (unfinished or problems) else 1


def check(root, lupdate, out=sys.stdout):
    """0 when every entry is finished; WAITING when the only unfinished ones
    are translated in the pending files, which apply_pending.py has not yet
    brought in (a branch before the merge); 1 otherwise. lupdate rewrites
    the files it reads: it runs on a copy."""
    pending = read_pending(sorted(glob.glob(os.path.join(root, "translations", "pending",
                                                         "*.tsv"))))
    failures = ["error: " + line for line in pending.problems]
    waiting = []
    with tempfile.TemporaryDirectory(prefix="lupdate-check-") as copy:
        shutil.copytree(os.path.join(root, "src"), os.path.join(copy, "src"))
        os.makedirs(os.path.join(copy, "translations"))
        for catalogue in ("quorvex", "quorvex-tiles"):
            for language in LANGUAGES:
                # A catalogue not made yet is made by lupdate, all unfinished.
                if os.path.exists(catalogue_path(root, catalogue, language)):
                    shutil.copy(catalogue_path(root, catalogue, language),
                                catalogue_path(copy, catalogue, language))
        failures += ["lupdate: " + line
                     for line in run_lupdate(copy, lupdate, keep_obsolete=True)]
        for catalogue in ("quorvex", "quorvex-tiles"):
            for language in LANGUAGES:
                path = catalogue_path(copy, catalogue, language)
                name = os.path.basename(path)
                tree = ET.parse(path)
                before = unfinished_entries(tree, name)
                # Vanished and obsolete entries are dropped by the filling.
                failures += [line for line in before if line.endswith(("(vanished)", "(obsolete)"))]
                problems = []
                fill_catalogue(tree, language, pending, problems, [], name)
                after = unfinished_entries(tree, name)
                failures += ["unfinished: " + line for line in after]
                failures += ["error: " + line for line in problems]
                waiting += [line for line in before if line not in after
                            and not line.endswith(("(vanished)", "(obsolete)"))]
    for line in failures:
        print(line, file=out)
    if failures:
        print(f"{len(failures)} entries unfinished, vanished or obsolete, or other problems",
              file=out)
        return 1
    if waiting:
        print(f"{len(waiting)} entries wait for apply_pending.py to bring in their translations "
              "from translations/pending", file=out)
        return WAITING
    print("every entry finished", file=out)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here),
                        help="the repository (default: the one holding this script)")
    qt6_lupdate = "/usr/lib/qt6/bin/lupdate"
    parser.add_argument("--lupdate", default=qt6_lupdate if os.path.exists(qt6_lupdate)
                        else shutil.which("lupdate"))
    parser.add_argument("--no-lupdate", action="store_true",
                        help="fill the catalogues as they are, without reading the sources")
    parser.add_argument("--allow-unfinished", action="store_true",
                        help="report what is unfinished, but exit 0")
    parser.add_argument("--check", action="store_true",
                        help="change nothing; fail on any entry a fresh lupdate leaves unfinished, "
                        "vanished or obsolete")
    arguments = parser.parse_args()
    if arguments.check:
        return check(arguments.root, arguments.lupdate)
    return apply(arguments.root, None if arguments.no_lupdate else arguments.lupdate,
                 arguments.allow_unfinished)


if __name__ == "__main__":
    sys.exit(main())
