#!/usr/bin/env bash
# The compile database of clangd and clang-tidy, in build-clangd/: every
# source with its own command (no unity groups, no precompiled headers),
# tests included; nothing is built. Two changes make clang read what GCC
# builds: GCC's -fexec-charset=CP932 (the narrow strings' bytes) is left
# out, clang knowing only UTF-8 literals; and the sources that include
# qpdf's headers are read as C++17 (with char8_t), because clang 14 cannot
# instantiate qpdf 11's JSON class in C++20. .clangd points clangd at it;
# clang-tidy takes it with -p:
#   scripts/compile_db.sh && clang-tidy -p build-clangd engines/calc/cwall.cpp
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
tqr_setup || exit 1
mkdir -p build-clangd
cmake -S . -B build-clangd/cmake -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTQR_TESTS=ON -DTQR_UNITY=OFF -DTQR_PCH=OFF \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > build-clangd/cmake.log 2>&1 ||
  { tail -n 20 build-clangd/cmake.log; exit 1; }
/usr/bin/python3 - build-clangd/cmake/compile_commands.json build-clangd/compile_commands.json <<'PY'
import json, os, sys
entries = json.load(open(sys.argv[1]))
for e in entries:
    cmd = e["command"].replace(" -fexec-charset=CP932", "")
    if "qpdf" in open(e["file"], encoding="utf-8", errors="replace").read():
        cmd = cmd.replace("-std=c++20", "-std=c++17 -fchar8_t")
    e["command"] = cmd
json.dump(entries, open(sys.argv[2], "w"), indent=1)
print(f"{sys.argv[2]}: {len(entries)} sources")
PY
