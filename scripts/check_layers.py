#!/usr/bin/env python3
"""Keeps the program's folders in one-way layers: fails when a file includes a header of a higher
layer or of a folder of its own layer that is not of a lower rank, when code below the application
object fetches it from the Qt application instance, when such code looks a peer up in the service
registry instead of being handed it, or when a folder with sources has no place in the order.

Usage: check_layers.py [source root]   (default: the folder above this script)
Exit status 0 when the tree keeps the order, 1 with one line per fault otherwise.
The order and its reasons are in docs/architecture.md.
"""
import os
import re
import sys

# Lowest first, each layer's folders in ranks, lowest first. A file may include headers of its own
# folder, of a lower rank of its own layer and of the layers below it: folders of one rank know
# nothing of each other, so no two folders can include each other. A folder is a path: a file
# belongs to the longest one that holds it, and a folder that has sub-folders listed (rooms) must
# have every sub-folder with sources listed, so that a new room cannot slip in unranked.
LAYERS = [
    ("vision", [["source"]]),
    ("shell", [["app/shell"]]),
    ("geometry", [["geometry"], ["imageedit"]]),
    ("document", [["document"]]),
    # The engraver models sit below the writers and the engravers, which both name them. The
    # engravers' rooms (profiles, the serial link, the HTTP engraver, discovery) sit below the
    # connections of device/ itself, which use them.
    ("services", [["device/models"], ["net", "vg_av", "import", "gcode"], ["device/profiles"], ["device/serial"],
                  ["device/http", "device/discovery"], ["device", "cloud"],
                  ["device/controller", "focus", "camera", "autofill"], ["firmware"]]),
    ("canvas", [["canvas"]]),
    ("application", [["app"]]),
]
# Folders that are not part of the program (tests, benchmarks and fuzzers may reach anything).
SKIPPED = {"tests", "bench", "fuzz", "build", "scripts", "cmake", "docs", "qml", "packaging", "translations"}
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx")

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
# Any cast to the application object, C++ or C style, is a fetch of it.
APPLICATION_LOOKUP = re.compile(r"\b(qobject_cast|static_cast|dynamic_cast|reinterpret_cast)\s*<\s*(const\s+)?"
                                r"VgApplication\s*\*\s*>|\(\s*(const\s+)?VgApplication\s*\*\s*\)")
# The registry's helpers and the registry itself: whatever is done with the map is a lookup.
REGISTRY_LOOKUP = re.compile(r"\b(findService|getService)\s*<|\bserviceRegistry\s*\(")
REGISTRY_DECLARATION = re.compile(r"\bServiceMap\s*&\s*serviceRegistry\s*\(")
QT_HEADER = re.compile(r"^(Qt[A-Za-z]+/)?Q[A-Za-z0-9]+$")

RANK = {name: i for i, (name, _) in enumerate(LAYERS)}
FOLDER_LAYER = {folder: name for name, ranks in LAYERS for rank in ranks for folder in rank}
FOLDER_RANK = {folder: i for _, ranks in LAYERS for i, rank in enumerate(ranks) for folder in rank}
ROOMED = {folder for folder in FOLDER_LAYER for other in FOLDER_LAYER if other.startswith(folder + "/")}


def folder_of(path):
    """The listed folder that holds path (the longest), or None."""
    parts = path.split("/")[:-1]
    for end in range(len(parts), 0, -1):
        folder = "/".join(parts[:end])
        if folder in FOLDER_LAYER:
            return folder
    return None


def layer_of(path):
    return FOLDER_LAYER.get(folder_of(path))


def unplaced_folder(path):
    """The folder of path that the order does not place, or None."""
    folder = folder_of(path)
    if folder is None:
        return path.split("/", 1)[0]
    if folder in ROOMED and path.count("/") > folder.count("/") + 1:
        return "/".join(path.split("/")[:folder.count("/") + 2])
    return None


def source_files(root):
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root).replace(os.sep, "/")
        dirs.sort()
        if rel == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED and not d.startswith((".", "build"))]
            continue
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield f"{rel}/{name}"


def resolve(root, including, header):
    """The repository path of an included header, or None for a system or library header."""
    for candidate in (header, os.path.normpath(os.path.join(os.path.dirname(including), header))):
        candidate = candidate.replace(os.sep, "/")
        if not candidate.startswith("..") and os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(root):
    faults = []
    unplaced = set()
    for path in source_files(root):
        folder = unplaced_folder(path)
        if folder is not None:
            if folder not in unplaced:
                unplaced.add(folder)
                faults.append(f"{folder}/: holds sources but has no place in the layer order; rank it in check_layers.py")
            continue
        own = layer_of(path)
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        for number, line in enumerate(lines, 1):
            where = f"{path}:{number}"
            if own != "application" and APPLICATION_LOOKUP.search(line):
                faults.append(f"{where}: fetches the application object; hand the peer in or signal upward")
            if own != "application" and REGISTRY_LOOKUP.search(line) and not REGISTRY_DECLARATION.search(line):
                faults.append(f"{where}: looks a peer up in the service registry; have its owner hand it in")
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            target = resolve(root, path, header)
            if target is None:
                if own == "vision" and QT_HEADER.match(header):
                    faults.append(f"{where}: the vision libraries use no Qt ({header})")
                continue
            theirs = layer_of(target)
            if theirs is None:
                continue
            if own == "vision" and theirs != "vision":
                faults.append(f"{where}: the vision libraries include nothing of the program ({target})")
                continue
            if RANK[theirs] < RANK[own]:
                continue
            if RANK[theirs] > RANK[own]:
                faults.append(f"{where}: {own} layer includes {target} of the higher {theirs} layer")
                continue
            mine, other = folder_of(path), folder_of(target)
            if own == "application" or mine == other or FOLDER_RANK[other] < FOLDER_RANK[mine]:
                continue
            faults.append(f"{where}: {mine}/ includes {target}; {other}/ is not of a lower rank of the {own} layer")
    return faults


def main():
    own_root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    root = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else own_root
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layer order: {len(faults)} fault(s); the order is in docs/architecture.md")
        return 1
    print("layer order: kept")
    return 0


if __name__ == "__main__":
    sys.exit(main())
