#!/usr/bin/env python3
"""Each source compiles on its own, as a build with TQR_UNITY=OFF and
TQR_PCH=OFF compiles it: without the precompiled headers and the unity
groups that hand a file the includes of its neighbours, a source that uses
a name without including its header does not compile. Each source is
parsed alone (-fsyntax-only) with its command of such a build, configured
(nothing built) in WORK_DIR.

  scripts/include_check.py WORK_DIR [--jobs N] [--all | --since REV]

--all checks every source of the tree (some 30 CPU minutes); by default,
and with --since REV, the sources changed since REV (HEAD^: what the last
commit or merge brought) and the sources that include a header changed
since, which is what CI checks (ctest include_check). Without the history
to compare with, every source is checked. Prints each source that does
not compile with the compiler's first errors; exit 1 when any."""
import argparse
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def configure(work, compiler):
    cmd = ["cmake", "-S", ROOT, "-B", work, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Debug", "-DTQR_TESTS=ON",
           "-DTQR_UNITY=OFF", "-DTQR_PCH=OFF", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"]
    if compiler:
        cmd.append("-DCMAKE_CXX_COMPILER=" + compiler)
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        sys.exit("include check: the build could not be configured:\n" + r.stdout[-2000:] + r.stderr[-2000:])


def syntax_only(command):
    """The compile command with its output dropped: parse and check only."""
    out, skip = [], False
    for a in shlex.split(command):
        if skip:
            skip = False
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif a not in ("-c", "-MD", "-MMD"):
            out.append(a)
    return out + ["-fsyntax-only"]


def changed_since(rev):
    """The tree's files changed since `rev`, or None without that history."""
    r = subprocess.run(["git", "-C", ROOT, "diff", "--name-only", rev, "HEAD"], capture_output=True, text=True)
    if r.returncode != 0:
        return None
    r2 = subprocess.run(["git", "-C", ROOT, "diff", "--name-only", "HEAD"], capture_output=True, text=True)
    return {os.path.join(ROOT, p) for p in (r.stdout + r2.stdout).split()}


def includers(headers, sources):
    """The sources that include one of `headers` by its bare name."""
    names = {os.path.basename(h) for h in headers}
    if not names:
        return set()
    pat = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
    out = set()
    for s in sources:
        try:
            text = open(s, encoding="utf-8", errors="replace").read()
        except OSError:
            continue
        if any(os.path.basename(m) in names for m in pat.findall(text)):
            out.add(s)
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("work")
    ap.add_argument("--jobs", type=int, default=os.cpu_count())
    ap.add_argument("--all", action="store_true")
    ap.add_argument("--since", default="HEAD^")
    ap.add_argument("--compiler", default="")
    a = ap.parse_args()
    work = os.path.abspath(a.work)
    configure(work, a.compiler)
    entries = json.load(open(os.path.join(work, "compile_commands.json")))
    # Only the tree's own sources: what the build generates (Qt's moc
    # files) is not ours to check.
    entries = [e for e in entries if e["file"].startswith(ROOT + "/") and not e["file"].startswith(work + "/")]
    what = "every source"
    if not a.all:
        changed = changed_since(a.since)
        if changed is None:
            what = f"every source (no history to compare with {a.since})"
        else:
            sources = {e["file"] for e in entries}
            headers = {p for p in changed if p.endswith(".h")}
            picked = (changed & sources) | includers(headers, sources)
            entries = [e for e in entries if e["file"] in picked]
            what = f"the sources changed since {a.since} and the includers of its changed headers"

    def check(e):
        r = subprocess.run(syntax_only(e["command"]), cwd=e["directory"], capture_output=True, text=True)
        return e["file"], r.returncode, r.stderr

    failed = 0
    with ThreadPoolExecutor(max_workers=max(1, a.jobs)) as pool:
        for path, rc, err in pool.map(check, entries):
            if rc != 0:
                failed += 1
                lines = [l for l in err.splitlines() if "error" in l][:5]
                print(os.path.relpath(path, ROOT) + ":\n  " + "\n  ".join(lines))
    print(f"include check of {what}: {len(entries)} sources, {failed} that do not compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
