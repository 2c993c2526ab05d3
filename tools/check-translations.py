#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a text of the program is left untranslated.

Brings copies of resources/translations/*.ts up to date with the sources, as the build's update_translations target
does, then reads them: every text must have a finished translation in German, French and Spanish (and its English
plural forms), with the same placeholders as the source and an accelerator where the source has one. Then lrelease
makes the catalogues from the copies and its figures are printed.

    check-translations.py --lupdate PATH --lrelease PATH --source REPOSITORY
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

LANGUAGES = ("de", "fr", "es")


def sources(root):
    files = []
    for folder in ("app", "model", "views"):
        for path, _, names in os.walk(os.path.join(root, folder)):
            files += [os.path.join(path, n) for n in names if n.endswith((".cpp", ".h"))]
    files += glob.glob(os.path.join(root, "resources", "*.ui"))
    return sorted(files)


def update(lupdate, root, ts, plural_only):
    # The same options as the build's update_translations target (CMakeLists.txt).
    options = ["-locations", "none", "-no-obsolete", "-I", root] + (["-pluralonly"] if plural_only else [])
    listing = ts + ".files"
    with open(listing, "w", encoding="utf-8") as out:
        out.write("\n".join(sources(root)) + "\n")
    run = subprocess.run([lupdate, *options, "@" + listing, "-ts", ts], capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit("lupdate failed:\n" + run.stdout + run.stderr)


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9n]", text)))


def has_accelerator(text):
    return re.search(r"&[^&\s]", text) is not None


def problems_of(ts, language):
    problems = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = "%s: %s %r" % (language, name, source[:70])
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append("%s is %s" % (where, kind))
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" else [
                translation.text or ""]
            for form in forms:
                if not form:
                    problems.append(where + " has no translation")
                elif placeholders(form) != placeholders(source):
                    problems.append("%s: the translation %r has other placeholders" % (where, form))
                elif has_accelerator(source) and not has_accelerator(form) and not source.startswith("<"):
                    problems.append("%s: the translation %r has no accelerator" % (where, form))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    root = os.path.abspath(args.source)
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for language in LANGUAGES + ("en",):
            committed = os.path.join(root, "resources", "translations", "nutrient-diary_%s.ts" % language)
            if not os.path.exists(committed):
                problems.append("%s is missing" % committed)
                continue
            ts = os.path.join(work, os.path.basename(committed))
            shutil.copy(committed, ts)
            update(args.lupdate, root, ts, language == "en")
            problems += problems_of(ts, language)
            run = subprocess.run([args.lrelease, ts, "-qm", ts[:-3] + ".qm"], capture_output=True, text=True)
            figures = " ".join(line.strip() for line in run.stdout.splitlines() if not line.startswith("Updating"))
            print("%s: %s" % (language, figures))
            if run.returncode != 0 or re.search(r"[1-9][0-9]* unfinished|Ignored", figures):
                problems.append("%s: lrelease reports %s" % (language, figures))
    for problem in problems:
        print(problem)
    if problems:
        print("%d texts to translate or mend (cmake --build build --target update_translations, then edit "
              "resources/translations/*.ts)" % len(problems))
        return 1
    print("every text is translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
