#!/usr/bin/env python3
"""Counts the texts of translation files that have no finished translation: new texts that the
update brought in, texts marked unfinished, and translations left empty (for a text with plural
forms, any form left empty). Prints the count of each file; exits 1 when any is not 0."""
import sys
import xml.etree.ElementTree as ElementTree


def untranslated(path):
    missing = []
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [] if translation is None else (
                [form.text for form in translation.iter("numerusform")]
                if message.get("numerus") == "yes" else [translation.text])
            if (translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                    "obsolete")
                    or not forms or not all(forms)):
                missing.append((name, message.findtext("source", "")))
    return missing


def main(paths):
    total = 0
    for path in paths:
        missing = untranslated(path)
        total += len(missing)
        print(f"{path.rsplit('/', 1)[-1]}: {len(missing)} untranslated")
        for context, source in missing[:5]:
            print(f"    {context}: {source!r}")
        if len(missing) > 5:
            print(f"    ... and {len(missing) - 5} more")
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
