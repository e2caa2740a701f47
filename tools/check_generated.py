#!/usr/bin/env python3
"""Checks that the committed generated assets are what their generators write today:

    tools/check_generated.py path/to/curbside

First, that no module of tools/scenes or tools/art imports another in a circle and that no entry
script (one that runs as a program) is imported. Then every scene generator of tools/scenes (the
navigation meshes with the given game) and every painter of tools/art writes into a temp folder,
and each file written there must equal the committed one byte for byte; the first that does not is
named. The models are left out: Blender writes a slightly different file on every run."""
import ast
import os
import subprocess
import sys
import tempfile

TOOLS = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(os.path.dirname(TOOLS), "assets")
FOLDERS = [os.path.join(TOOLS, "scenes"), os.path.join(TOOLS, "art")]


def is_entry(tree):
    """Whether a module runs as a program: it has an `if __name__ == "__main__":` block."""
    return any(isinstance(node, ast.If) and "__main__" in ast.unparse(node.test) for node in tree.body)


def imported_names(tree):
    """Every module name the file imports, at its top or inside a function."""
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            yield from (alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom) and node.module and node.level == 0:
            yield node.module


def modules_of(folder):
    """name -> (parsed tree) of every Python file in `folder`."""
    modules = {}
    for file in sorted(os.listdir(folder)):
        if file.endswith(".py"):
            with open(os.path.join(folder, file), encoding="utf-8") as source:
                modules[file[:-3]] = ast.parse(source.read(), file)
    return modules


def import_problems(folder):
    modules = modules_of(folder)
    imports = {name: sorted({m for m in imported_names(tree) if m in modules and m != name})
               for name, tree in modules.items()}
    where = os.path.relpath(folder, os.path.dirname(TOOLS))
    problems = [f"{where}/{user}.py imports the entry script {used}.py" for user, used_list in imports.items()
                for used in used_list if is_entry(modules[used])]
    # A depth-first walk; a module met again while still on the path closes a circle.
    done, path = set(), []

    def visit(name):
        if name in path:
            circle = path[path.index(name):] + [name]
            problems.append(f"{where}: imports go in a circle: {' -> '.join(circle)}")
            return
        if name in done:
            return
        path.append(name)
        for used in imports[name]:
            visit(used)
        path.pop()
        done.add(name)
    for name in imports:
        visit(name)
    return problems


def generators(game):
    """(command, shown name) of every generator the check runs."""
    scenes, art = FOLDERS
    commands = []
    for name, tree in modules_of(scenes).items():
        if is_entry(tree):
            extra = [game] if name == "make_navmeshes" else []
            commands.append([sys.executable, os.path.join(scenes, f"{name}.py")] + extra)
    # The painters draw with Pillow; the make_*.py scripts run in Blender.
    for name in modules_of(art):
        if name.startswith("paint_"):
            commands.append([sys.executable, os.path.join(art, f"{name}.py")])
    return commands


def written_files(root):
    return sorted(os.path.relpath(os.path.join(folder, file), root)
                  for folder, _, files in os.walk(root) for file in files)


def differences(out):
    """The written files that are missing from assets/ or differ from the committed ones."""
    different = []
    for relative in written_files(out):
        committed = os.path.join(ASSETS, relative)
        with open(os.path.join(out, relative), "rb") as written:
            fresh = written.read()
        if not os.path.exists(committed):
            different.append(f"{relative} (not committed)")
            continue
        with open(committed, "rb") as old:
            if old.read() != fresh:
                different.append(relative)
    return different


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tools/check_generated.py path/to/curbside")
    problems = [problem for folder in FOLDERS for problem in import_problems(folder)]
    if problems:
        sys.exit("\n".join(problems))
    with tempfile.TemporaryDirectory() as out:
        env = dict(os.environ, CURBSIDE_ASSETS_OUT=out)
        for command in generators(os.path.abspath(sys.argv[1])):
            shown = os.path.relpath(command[1], os.path.dirname(TOOLS))
            run = subprocess.run(command, env=env, capture_output=True, text=True)
            if run.returncode != 0:
                sys.exit(f"{shown} failed:\n{run.stdout}{run.stderr}")
        count = len(written_files(out))
        if count == 0:
            sys.exit("the generators wrote nothing")
        different = differences(out)
    if different:
        sys.exit(f"{len(different)} of {count} generated files differ from the committed ones, first {different[0]}:"
                 f" run the generator and commit what it writes\n  " + "\n  ".join(different))
    print(f"{count} generated files match the committed ones")


if __name__ == "__main__":
    main()
