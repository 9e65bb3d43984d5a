#!/usr/bin/env python3
"""Checks that sources compile on their own, outside the unity batches of the normal build.

Parses (syntax only) each changed source and header with the flags of its target, and each source
that includes a changed header. "Changed" is against the point where the branch left main, or
against the previous commit when run on main itself. With --all every source and header is parsed
(several minutes; a full UNITY=OFF build is the other way to see everything).

Usage: check_standalone.py BUILD_DIR [--all | --base REF]
"""
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")
HEADER_SUFFIXES = (".h", ".hpp")
UNITY_INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def git(root, *args):
    done = subprocess.run(["git", "-C", root, *args], capture_output=True, text=True)
    return done.stdout.strip() if done.returncode == 0 else None


def compile_flags(build):
    """Source path -> compiler arguments without its input, output and dependency-file options."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    flags = {}
    for entry in entries:
        args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
        kept, skip = [], False
        for arg in args:
            if skip:
                skip = False
            elif arg in ("-o", "-c", "-MF", "-MT", "-MQ"):
                skip = True
            elif arg not in ("-MD", "-MMD"):
                kept.append(arg)
        directory = entry["directory"]
        path = os.path.normpath(os.path.join(directory, entry["file"]))
        sources = [path]
        if re.search(r"/Unity/unity_[0-9]+_cxx\.cxx$", path):
            with open(path, encoding="utf-8") as unity:
                sources = UNITY_INCLUDE.findall(unity.read())
        for source in sources:
            flags.setdefault(os.path.normpath(source), (directory, kept))
    return flags


def changed_files(root, base):
    if base is None:
        head = git(root, "rev-parse", "HEAD")
        main = git(root, "rev-parse", "--verify", "-q", "main")
        if head is None:
            return []
        base = git(root, "merge-base", "HEAD", "main") if main and main != head else git(root, "rev-parse", "-q", "--verify", "HEAD~1")
        if base is None:
            return []
    names = git(root, "diff", "--name-only", base, "--") or ""
    return [n for n in names.splitlines() if os.path.isfile(os.path.join(root, n))]


def includers(root, headers, candidates):
    """The sources among candidates that include one of the headers directly."""
    found = []
    for path in candidates:
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                included = INCLUDE.findall(f.read())
        except OSError:
            continue
        here = os.path.dirname(path)
        for name in included:
            target = os.path.join(root, name)
            if not os.path.isfile(target):
                target = os.path.join(here, name)
            if os.path.normpath(target) in headers:
                found.append(path)
                break
    return found


def includes_header(source, header):
    try:
        with open(source, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return False
    return any(os.path.basename(name) == os.path.basename(header) for name in INCLUDE.findall(text))


def header_flags(flags, header):
    """A header is parsed with the flags of its own source (same name), of a source beside it that
    includes it, of any source beside it, or of any source: a folder may hold the sources of
    several targets, not all of them with the libraries the header needs."""
    folder = os.path.dirname(header)
    stem = os.path.splitext(header)[0]
    for source, value in flags.items():
        if os.path.splitext(source)[0] == stem:
            return value
    beside = [(source, value) for source, value in flags.items() if os.path.dirname(source) == folder]
    for source, value in beside:
        if includes_header(source, header):
            return value
    for source, value in beside:
        return value
    return next(iter(flags.values()))


def parse(job):
    path, (directory, args), launcher = job
    command = launcher + args + ["-fsyntax-only"]
    if path.endswith(HEADER_SUFFIXES):
        command += ["-Wno-pragma-once-outside-header", "-x", "c++", path]
    else:
        command += ["-c", path]
    done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return path, done.returncode, done.stdout + done.stderr


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[1])
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
    flags = compile_flags(build)
    sources = sorted(p for p in flags if p.startswith(root + os.sep) and os.path.isfile(p))
    if "--all" in sys.argv:
        headers = sorted({os.path.join(dirpath, name)
                          for source in sources
                          for dirpath, _, names in [(os.path.dirname(source), os.listdir(os.path.dirname(source)))]
                          for name in names if name.endswith(HEADER_SUFFIXES)})
        chosen = sources + headers
    else:
        base = sys.argv[sys.argv.index("--base") + 1] if "--base" in sys.argv else None
        changed = [os.path.join(root, name) for name in changed_files(root, base)]
        changed_headers = {p for p in changed if p.endswith(HEADER_SUFFIXES)}
        chosen = sorted(set(p for p in changed if p.endswith(SOURCE_SUFFIXES) and p in flags)
                        | set(includers(root, changed_headers, sources))
                        | {h for h in changed_headers if any(h.startswith(os.path.dirname(s) + os.sep) for s in sources)})
    launcher = [shutil.which("ccache")] if shutil.which("ccache") else []
    jobs = [(p, flags[p] if p in flags else header_flags(flags, p), launcher) for p in chosen]
    workers = int(os.environ.get("JOBS", os.cpu_count() or 2))
    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        for path, code, output in pool.map(parse, jobs):
            if code != 0:
                failures += 1
                print(f"--- {os.path.relpath(path, root)} does not compile on its own:\n{output}")
    print(f"stand-alone compile: {len(jobs) - failures} of {len(jobs)} files parse on their own")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
