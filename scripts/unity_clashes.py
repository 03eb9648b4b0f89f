#!/usr/bin/env python3
"""The unity build compiles the sources of a target in groups, each group one
translation unit. Two sources of a group that both define a file-local name
(a helper in an anonymous namespace, a constant, a type) either fail to build
or, worse, one source's call binds silently to the other's overload; a
file-scope `using namespace` or #define reaches the sources after it.

Reads the group files of a configured build folder and lists every grouped
source that defines a file-local name (in an anonymous namespace, or static)
which another grouped source of its target or a project header defines too,
and every grouped source with a file-scope `using namespace` or #define.
Sources listed in cmake/unity_alone.cmake are compiled on their own and not
grouped. Exit status 1 when it lists anything.

  scripts/unity_clashes.py BUILD_DIR            list them, with the names
  scripts/unity_clashes.py BUILD_DIR --propose  only their paths, for the list
"""
import collections
import os
import re
import sys

FUNCTION = re.compile(
    r'^(?:\[\[\w+\]\]\s*)?(?:static\s+|inline\s+|constexpr\s+|const\s+)*[A-Za-z_][\w:<>,\s*&]*?[\s*&](?<!::)(\w+)\s*\(')
OTHER = re.compile(
    # a constant or variable
    r'^(?:static\s+|inline\s+)*(?:constexpr|const)\s+[\w:<>\s*&]+?\s(\w+)\s*(?:\[|=|\{)'
    # a type or an alias
    r'|^(?:struct|class|enum(?:\s+class)?)\s+(\w+)\s*[{:]'
    r'|^using\s+(\w+)\s*=')
NAMESPACE = re.compile(r'^(?:inline\s+)?namespace\s*([\w:]*)\s*\{')
LEAKS = re.compile(r'^(?:using\s+namespace\s|#\s*define\s)')
NOT_NAMES = {'if', 'for', 'while', 'switch', 'return', 'main', 'operator', 'TEST', 'TEST_F', 'TEST_P',
             'INSTANTIATE_TEST_SUITE_P', 'TYPED_TEST', 'TYPED_TEST_SUITE', 'Q_OBJECT'}
CODE_ONLY = re.compile(r'//.*|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')


def scan(path):
    """(local names, public function names, leaks) of a source or header:
    names defined at file scope in an anonymous namespace or as static, the
    functions declared or defined at namespace scope elsewhere, and whether
    it has a file-scope using-directive or #define."""
    local, public, leaks = set(), set(), False
    depth = 0
    spaces = []  # (depth inside the namespace, anonymous)
    in_comment = False
    with open(path, encoding='utf-8', errors='replace') as f:
        for line in f:
            code = line
            if in_comment:
                if '*/' not in code:
                    continue
                code = code.split('*/', 1)[1]
                in_comment = False
            code = CODE_ONLY.sub('""', code)
            code = re.sub(r'/\*.*?\*/', '', code)
            if '/*' in code:
                code, in_comment = code.split('/*', 1)[0], True
            at_scope = not spaces and depth == 0 or spaces and depth == spaces[-1][0]
            if at_scope:
                if LEAKS.match(line):
                    leaks = True
                anonymous = any(a for _, a in spaces)
                ns = NAMESPACE.match(line)
                m = FUNCTION.match(line)
                o = OTHER.match(line)
                if ns:
                    spaces.append((depth + code.count('{') - code.count('}'), ns.group(1) == ''))
                elif m and m.group(1) not in NOT_NAMES:
                    if anonymous or line.startswith('static '):
                        local.add(m.group(1))
                    else:
                        public.add(m.group(1))
                elif o:
                    name = o.group(1) or o.group(2) or o.group(3)
                    if anonymous or line.startswith('static ') or o.group(1):
                        local.add(name)
            depth += code.count('{') - code.count('}')
            while spaces and depth < spaces[-1][0]:
                spaces.pop()
    return local, public, leaks


def project_header_functions(root):
    names = set()
    for top in ('engines', 'frontend', 'platform', 'tests'):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in files:
                if name.endswith('.h'):
                    local, public, _ = scan(os.path.join(dirpath, name))
                    names |= public | local
    return names


def grouped_sources(build_dir):
    """{target: [source, ...]} of the unity groups the build compiles (a group
    file left from an earlier configuration is not read)."""
    with open(os.path.join(build_dir, 'build.ninja'), encoding='utf-8') as f:
        found = re.findall(r'(\S+/CMakeFiles/[^/\s]+\.dir/Unity/unity_\d+_cxx\.cxx)(?![.\w])', f.read())
    groups = sorted({os.path.realpath(os.path.join(build_dir, g)) for g in found})
    targets = collections.defaultdict(list)
    for group in groups:
        target = os.path.basename(os.path.dirname(os.path.dirname(group)))[:-len('.dir')]
        with open(group, encoding='utf-8') as f:
            targets[target] += re.findall(r'^#include "(.*)"', f.read(), re.M)
    return targets


def main():
    build_dir = sys.argv[1]
    propose = '--propose' in sys.argv[2:]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    in_headers = project_header_functions(root)
    found = False
    for target, sources in grouped_sources(build_dir).items():
        scanned = {s: scan(s) for s in sources}
        defined = collections.defaultdict(set)
        for s, (local, public, _) in scanned.items():
            for n in local | public:
                defined[n].add(s)
        for s in sources:
            local, _, leaks = scanned[s]
            # A file-local name that another grouped source defines, or that
            # a header declares, hides or overloads the other in the group.
            clashes = sorted(n for n in local if len(defined[n]) > 1 or n in in_headers)
            if not (leaks or clashes):
                continue
            found = True
            rel = os.path.relpath(s, root)
            if propose:
                print(rel)
            elif leaks:
                print(f'{target}: {rel} has a file-scope using-directive or #define')
            else:
                print(f'{target}: {rel} defines ' + ', '.join(clashes) + ' file-locally, defined elsewhere too')
    if found and not propose:
        print('Rename the name, or list the source in cmake/unity_alone.cmake to compile it on its own.')
    return 1 if found and not propose else 0


if __name__ == '__main__':
    sys.exit(main())
