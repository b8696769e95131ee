#!/usr/bin/env python3
"""Prints every pair of files under the given folders that include each other (a header and its
own source file excepted, which is how a unit is made) and exits 1 when there is one."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit(path):
    return os.path.splitext(path)[0]


def main(folders):
    root = "src"
    includes = {}
    for folder in folders:
        for here, _, names in os.walk(folder):
            for name in names:
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(here, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                targets = set()
                for target in INCLUDE.findall(text):
                    for base in (root, here):
                        candidate = os.path.normpath(os.path.join(base, target))
                        if os.path.exists(candidate):
                            targets.add(unit(candidate))
                            break
                includes.setdefault(unit(path), set()).update(t for t in targets if t != unit(path))
    found = False
    for a, targets in sorted(includes.items()):
        for b in sorted(targets):
            if a < b and a in includes.get(b, set()):
                print(f"{a} and {b} include each other")
                found = True
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["src"]))
