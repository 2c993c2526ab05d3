#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Lists the file-level include cycles among the files of one folder of the repository (model/ by default), with the
# includes rooted at the repository root as the build has them: tools/include-cycles.py [folder] [repository].
import os, re, sys
folder = sys.argv[1].strip('/') if len(sys.argv) > 1 else 'model'
root = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
graph = {}
for d, _, files in os.walk(os.path.join(root, folder)):
    for f in files:
        if f.endswith(('.h', '.cpp')):
            p = os.path.relpath(os.path.join(d, f), root)
            graph[p] = [m for m in re.findall(r'^\s*#\s*include\s+"([^"]+)"', open(os.path.join(root, p)).read(), re.M)
                        if m.startswith(folder + '/')]
# Tarjan's strongly connected components
index, low, stack, on, sccs, n = {}, {}, [], set(), [], [0]
sys.setrecursionlimit(10000)
def visit(v):
    index[v] = low[v] = n[0]; n[0] += 1; stack.append(v); on.add(v)
    for w in graph.get(v, []):
        if w not in graph:
            continue
        if w not in index:
            visit(w); low[v] = min(low[v], low[w])
        elif w in on:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        comp = []
        while True:
            w = stack.pop(); on.discard(w); comp.append(w)
            if w == v: break
        if len(comp) > 1 or v in graph.get(v, []):
            sccs.append(sorted(comp))
for v in sorted(graph):
    if v not in index:
        visit(v)
missing = sorted({w for v in graph for w in graph[v] if w not in graph})
print(f'{len(graph)} files, {sum(len(x) for x in graph.values())} includes within {folder}/; cycles: {len(sccs)}')
for c in sccs:
    print('  cycle:', ' -> '.join(c))
for m in missing:
    print('  include of a missing file:', m)
sys.exit(1 if sccs else 0)
