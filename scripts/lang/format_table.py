#!/usr/bin/env python3
"""Writes a language table (assets/Lang/<code>.json) in the one form every table shares.

    python3 scripts/lang/format_table.py assets/Lang/fr.json [more tables]   # rewrite in place
    python3 scripts/lang/format_table.py --check assets/Lang/*.json          # fail on a table not in form

The form: one JSON object, one "key": "text" pair a line, keys in the order of the English table
(assets/Lang/en.json); UTF-8 written as is, except the invisible characters below, which are written as
\\uXXXX escapes so that a reader sees them. docs/Localization.md lists what a table must keep.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ENGLISH = os.path.join(ROOT, "assets", "Lang", "en.json")

# No-break and zero-width spaces, joiners, the word joiner, the soft hyphen, direction marks and controls.
INVISIBLE = {0x00A0, 0x00AD, 0x061C, 0x200B, 0x200C, 0x200D, 0x200E, 0x200F, 0x2060, 0xFEFF,
             *range(0x202A, 0x202F), *range(0x2066, 0x206A)}


def no_duplicates(pairs):
    seen = {}
    for key, value in pairs:
        if key in seen:
            raise ValueError("key %r appears twice" % key)
        seen[key] = value
    return seen


def read(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f, object_pairs_hook=no_duplicates)


def quote(text):
    body = json.dumps(text, ensure_ascii=False)
    return "".join("\\u%04x" % ord(c) if ord(c) in INVISIBLE else c for c in body)


def render(table, order):
    keys = [k for k in order if k in table] + [k for k in table if k not in order]
    lines = ["  %s: %s" % (quote(k), quote(table[k])) for k in keys]
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main(argv):
    check = "--check" in argv
    paths = [a for a in argv if a != "--check"]
    order = list(read(ENGLISH).keys())
    bad = 0
    for path in paths:
        try:
            table = read(path)
        except ValueError as e:
            print("%s: %s" % (path, e))
            bad += 1
            continue
        text = render(table, order)
        with open(path, encoding="utf-8") as f:
            current = f.read()
        if current == text:
            continue
        if check:
            print("%s: not in the table form (run scripts/lang/format_table.py %s)" % (path, path))
            bad += 1
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
