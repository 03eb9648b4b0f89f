#!/usr/bin/env python3
"""The unity build compiles the sources of a target in groups, each group one
translation unit (BUILD_DIR/unity_groups.cmake, made at configure time, says
which). Two sources of one
group must not meet: a file-local name (a helper in an anonymous namespace, a
static, a constant, a type) that the other source, or a header the other
includes, defines too either fails to build or, worse, binds a call silently
to the other's overload; a file-scope `using namespace` or #define reaches the
sources after it. A source that meets every group, or one with a file-scope
using-directive or #define, is compiled on its own.

  scripts/unity_clashes.py BUILD_DIR           checks every group of a
                                               configured build: lists the
                                               sources that meet, exit 1
  scripts/unity_clashes.py BUILD_DIR --write FILE
                                               groups the sources of every
                                               unity target and writes FILE
                                               (CMake does, when it configures)

BUILD_DIR/unity/<target>.txt (written by CMake) lists each target's sources
and, once grouped, their groups (source TAB group).
"""
import collections
import os
import re
import sys

# Sources that must stay objects of their own: the test programs that read
# result files in-process link their own err_stop in place of the engine
# shell's, which would come along with its group.
# The viewer's painter defines the cache its header declares on a class of
# its own anonymous namespace, which GCC warns of (-Wsubobject-linkage) in
# any translation unit whose main file it is not.
NEVER_GROUPED = {'engines/shell/err_stop.cpp', 'platform/viewer/paint_page.cpp'}
GROUP_SIZE = 16

FUNCTION = re.compile(
    r'^(?:\[\[\w+\]\]\s*)?(?:static\s+|inline\s+|constexpr\s+|const\s+)*[A-Za-z_][\w:<>,\s*&]*?[\s*&](?<!::)(\w+)\s*\(')
OTHER = re.compile(
    # a constant or variable
    r'^(?:static\s+|inline\s+)*(?:constexpr|const)\s+[\w:<>\s*&]+?\s(\w+)\s*(?:\[|=|\{)'
    # a type or an alias
    r'|^(?:struct|class|enum(?:\s+class)?)\s+(\w+)\s*[{:]'
    r'|^using\s+(\w+)\s*=')
NAMESPACE = re.compile(r'^(?:inline\s+)?namespace\s*([\w:]*)\s*\{')
# A test of a fixture: outside the anonymous namespace of its fixture, the
# test's class derives from a type of no linkage, which GCC warns of
# (-Wsubobject-linkage) in any translation unit whose main file it is not.
FIXTURE_TEST = re.compile(r'^TEST_F\s*\(\s*(\w+)\s*,')
LEAKS = re.compile(r'^(?:using\s+namespace\s|#\s*define\s)')
NOT_NAMES = {'if', 'for', 'while', 'switch', 'return', 'main', 'operator', 'TEST', 'TEST_F', 'TEST_P',
             'INSTANTIATE_TEST_SUITE_P', 'TYPED_TEST', 'TYPED_TEST_SUITE', 'Q_OBJECT'}
CODE_ONLY = re.compile(r'//.*|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')


def scan(path):
    """(local names, public names, public types, leaks) of a source or
    header: the names defined at file scope in an anonymous namespace, as
    static or as a constant; the functions and types declared at namespace
    scope elsewhere, and of them the types and aliases; and whether it has a
    file-scope using-directive or #define, or a test of a fixture of its
    anonymous namespace outside it (either keeps it out of every group)."""
    local, public, types, leaks = set(), set(), set(), False
    fixtures_outside = set()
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
                t = FIXTURE_TEST.match(line)
                if t and not anonymous:
                    fixtures_outside.add(t.group(1))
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
                    else:
                        public.add(name)
                        types.add(name)
            depth += code.count('{') - code.count('}')
            while spaces and depth < spaces[-1][0]:
                spaces.pop()
    if fixtures_outside & local:
        leaks = True
    return local, public, types, leaks


class Headers:
    """The project's headers by file name (a source includes another by its
    bare name), and the names each declares with those it includes."""

    def __init__(self, root):
        self.paths = {}
        for top in ('engines', 'frontend', 'platform', 'tests'):
            for dirpath, _, files in os.walk(os.path.join(root, top)):
                for name in files:
                    if name.endswith(('.h', '.inc')):
                        self.paths.setdefault(name, os.path.join(dirpath, name))
        self.closure = {}

    def included(self, path):
        """The project headers a file includes, directly or through others."""
        found, todo = set(), [path]
        while todo:
            with open(todo.pop(), encoding='utf-8', errors='replace') as f:
                for inc in re.findall(r'^\s*#\s*include\s+"([^"]+)"', f.read(), re.M):
                    h = self.paths.get(os.path.basename(inc))
                    if h and h not in found:
                        found.add(h)
                        todo.append(h)
        return found

    def facts(self, header):
        if header not in self.closure:
            local, public, types, _ = scan(header)
            self.closure[header] = (local | public, types)
        return self.closure[header]

    def names(self, sources):
        """Every name the headers that these sources include declare."""
        names = set()
        for h in set().union(*(self.included(s) for s in sources)) if sources else ():
            names |= self.facts(h)[0]
        return names

    def type_origins(self, path, own_types):
        """{type name: the files that define it} as a source sees its types:
        its own public types and those of the headers it includes."""
        origins = collections.defaultdict(set)
        for t in own_types:
            origins[t].add(path)
        for h in self.included(path):
            for t in self.facts(h)[1]:
                origins[t].add(h)
        return origins


def unity_targets(build_dir):
    """{target: [(source, group), ...]} as CMake wrote them for the build."""
    targets = {}
    folder = os.path.join(build_dir, 'unity')
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else ():
        if name.endswith('.txt'):
            with open(os.path.join(folder, name), encoding='utf-8') as f:
                targets[name[:-4]] = [tuple((line.rstrip('\n') + '\t').split('\t')[:2]) for line in f if line.strip()]
    return targets


class Sources:
    def __init__(self, root):
        self.root = root
        self.headers = Headers(root)
        self.seen = {}

    def facts(self, rel):
        """(local names, every name it defines, names of the headers it
        includes, leaks, the files its types come from) of a source."""
        if rel not in self.seen:
            path = os.path.join(self.root, rel)
            local, public, types, leaks = scan(path)
            self.seen[rel] = (local, local | public, self.headers.names([path]), leaks,
                              self.headers.type_origins(path, types))
        return self.seen[rel]

    def meet(self, a, b):
        """The names by which two sources would meet in one group: a
        file-local name of one that the other defines or sees declared, or a
        type that the two take from different files."""
        a_local, a_all, a_headers, _, a_types = self.facts(a)
        b_local, b_all, b_headers, _, b_types = self.facts(b)
        names = a_local & (b_all | b_headers) | b_local & (a_all | a_headers)
        return names | {t for t in a_types.keys() & b_types.keys() if a_types[t] != b_types[t]}


def write_groups(path, sources, targets):
    lines = ['# The unity groups of each target, made by scripts/unity_clashes.py: no two',
             '# sources of a group define the same file-local name, and none has a file-scope',
             '# using-directive or #define. A source in no group is compiled on its own.']
    for target, entries in targets.items():
        groups = []
        for rel, _ in entries:
            if rel in NEVER_GROUPED or sources.facts(rel)[3]:
                continue
            for g in groups:
                if len(g) < GROUP_SIZE and not any(sources.meet(rel, o) for o in g):
                    g.append(rel)
                    break
            else:
                groups.append([rel])
        groups = [g for g in groups if len(g) > 1]
        names = [f'{target}_{i}' for i in range(len(groups))]
        lines.append(f'set(TQR_UNITY_GROUPS_{target} ' + ' '.join(names) + ')')
        for name, g in zip(names, groups):
            lines.append(f'set(TQR_UNITY_GROUP_{name}')
            lines += ['  ' + rel for rel in g]
            lines.append(')')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')


def check_groups(sources, targets):
    found = False
    for target, entries in targets.items():
        groups = collections.defaultdict(list)
        for rel, group in entries:
            if group:
                groups[group].append(rel)
        for group, members in groups.items():
            for i, a in enumerate(members):
                if a in NEVER_GROUPED:
                    found = True
                    print(f'{target}: {a} must stay an object of its own (group {group})')
                if sources.facts(a)[3]:
                    found = True
                    print(f'{target}: {a} has a file-scope using-directive or #define, or a test outside its'
                          f' fixture\'s anonymous namespace (group {group})')
                for b in members[i + 1:]:
                    names = sources.meet(a, b)
                    if names:
                        found = True
                        print(f'{target}: {a} and {b} (group {group}) both define ' + ', '.join(sorted(names)))
    if found:
        print('Rename the name, or configure the build again (cmake BUILD_DIR): it makes the groups anew')
    return found


def main():
    build_dir = sys.argv[1]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    targets = unity_targets(build_dir)
    if not targets:
        print(f'{build_dir} has no unity targets (configure it with TQR_UNITY=ON)')
        return 1
    sources = Sources(root)
    if len(sys.argv) > 3 and sys.argv[2] == '--write':
        write_groups(sys.argv[3], sources, targets)
        return 0
    return 1 if check_groups(sources, targets) else 0


if __name__ == '__main__':
    sys.exit(main())
