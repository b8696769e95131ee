#!/usr/bin/env python3
"""Gathers into a program's folder exactly the libraries its executables load, found from the
binaries' import tables (the system's own libraries, found nowhere in the search folders, are
left to the system), and the plugins of the Qt modules among them, each beside the programs in
the folder Qt looks in, with the libraries they load in turn. Everything copied is stripped."""

import argparse
import pathlib
import shutil
import subprocess

# The plugin folders each Qt module loads from: the platform, its styles, and the image formats
# and icon engines the program's SVG icon and pictures go through.
PLUGINS = {
    "qt6gui.dll": {"platforms": ["qwindows.dll"], "imageformats": None, "iconengines": None},
    "qt6widgets.dll": {"styles": None},
}


def imports(objdump, binary):
    text = subprocess.run([objdump, "-p", str(binary)], check=True, capture_output=True,
                          text=True).stdout
    return [line.split(":", 1)[1].strip() for line in text.splitlines()
            if line.strip().startswith("DLL Name:")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--objdump", required=True)
    parser.add_argument("--strip", required=True)
    parser.add_argument("--search", action="append", default=[])
    parser.add_argument("--plugins", required=True)
    parser.add_argument("--platform", action="append", default=["qwindows.dll"],
                        help="a platform plugin to gather besides Windows' own")
    parser.add_argument("--no-strip", action="store_true")
    parser.add_argument("folder")
    args = parser.parse_args()
    folder = pathlib.Path(args.folder)
    search = [pathlib.Path(s) for s in args.search]

    def find(dll):
        for place in search:
            for candidate in place.iterdir():
                if candidate.name.lower() == dll.lower():
                    return candidate
        return None

    PLUGINS["qt6gui.dll"]["platforms"] = args.platform
    pending = sorted(folder.glob("*.exe"))
    seen = set()
    while pending:
        binary = pending.pop()
        for dll in imports(args.objdump, binary):
            key = dll.lower()
            if key in seen:
                continue
            seen.add(key)
            found = find(dll)
            if found is None:
                continue  # the system's own
            shutil.copy2(found, folder / found.name)
            pending.append(folder / found.name)
            for kind, names in PLUGINS.get(key, {}).items():
                source = pathlib.Path(args.plugins) / kind
                if not source.is_dir():
                    continue
                (folder / kind).mkdir(exist_ok=True)
                for plugin in sorted(source.glob("*.dll")):
                    if names is None or plugin.name in names:
                        shutil.copy2(plugin, folder / kind / plugin.name)
                        pending.append(folder / kind / plugin.name)
    if args.no_strip:
        return
    for binary in folder.rglob("*.dll"):
        subprocess.run([args.strip, "--strip-unneeded", str(binary)], check=True)
    for binary in folder.glob("*.exe"):
        subprocess.run([args.strip, str(binary)], check=True)


if __name__ == "__main__":
    main()
