#!/usr/bin/env python3
"""Each rule the build holds fails on a violation planted in a scratch copy and passes without it: the
formatting, the tidy checks over the core, the order of the folders, the include path of the core and
of the host layer, which holds no Qt, SDL, X11 or Emscripten header, and the translations, which hold a
finished entry for every text of the desktop, the core and the page.

Usage: planted_violations.py SOURCE-ROOT BUILD-FOLDER"""

import json
import shlex
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(sys.argv[1]).resolve()
BUILD = Path(sys.argv[2]).resolve()
failures = []


def expect(want_pass, what, command, cwd=None):
    ran = subprocess.run(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    passed = ran.returncode == 0
    if passed != want_pass:
        failures.append(f"{what}: expected {'a pass' if want_pass else 'a failure'}, got "
                        f"{'a pass' if passed else 'a failure'}\n{ran.stdout}")


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def copy_sources(to):
    """The project's C++ files and style files, without the build folders."""
    for path in ROOT.rglob("*"):
        relative = path.relative_to(ROOT)
        if relative.parts[0].startswith(("build", ".git")) or not path.is_file():
            continue
        if path.suffix in (".h", ".cpp") or path.name in (".clang-format", ".clang-tidy"):
            write(to / relative, path.read_text())


def check_format(scratch):
    tree = scratch / "format"
    copy_sources(tree)
    script = str(ROOT / "scripts/check_format.sh")
    expect(True, "the project as it is, formatted", [script, str(tree)])
    write(tree / "game/planted.cpp", "int  planted( ){return 1;}\n")
    expect(False, "a badly formatted line", [script, str(tree)])


def check_layers(scratch):
    tree = scratch / "layers"
    copy_sources(tree)
    script = str(ROOT / "scripts/check_folder_layers.sh")
    expect(True, "the project's folders as they are", [script, str(tree)])
    for folder, upward in [("platform", "settings/settings.h"), ("display", "settings/settings.h"),
                           ("settings", "display/face.h"), ("sound", "game/handheld.h"),
                           ("clock", "sound/sound_output.h"), ("game", "desktop/app/program.h"),
                           ("display", "web/page_host.h"), ("web", "desktop/shell/zoom_keys.h"),
                           ("desktop/shell", "desktop/app/program.h"), ("game", "host/face_composer.h"),
                           ("platform", "host/image_buttons.h"), ("host", "desktop/app/program.h"),
                           ("host", "web/page_host.h")]:
        planted = tree / folder / "planted.h"
        write(planted, f'#include "{upward}"\n')
        expect(False, f"{folder}/ including {upward}", [script, str(tree)])
        planted.unlink()


def check_tidy(scratch):
    tree = scratch / "tidy"
    tree.mkdir()
    shutil.copy(ROOT / ".clang-tidy", tree / ".clang-tidy")
    source = tree / "game/planted.cpp"
    entry = {"directory": str(tree), "file": str(source), "command": f"clang++ -std=c++20 -c {source}"}
    write(tree / "build/compile_commands.json", json.dumps([entry]))
    script = [str(ROOT / "scripts/check_tidy.sh"), str(tree), str(tree / "build"), "platform", "game"]
    write(source, "int planted(int given) {\n    const int value = given;\n    return value;\n}\n")
    expect(True, "a core file with no finding", script)
    write(source, "int planted(int given) {\n    int value;\n    value = given;\n    return value;\n}\n")
    expect(False, "an uninitialised variable in a core file", script)


def compile_command(source):
    """The compiler and flags a file is compiled with, from the build's compile commands."""
    for entry in json.loads((BUILD / "compile_commands.json").read_text()):
        if Path(entry["file"]) == ROOT / source:
            words = shlex.split(entry["command"])
            kept, skip = [], False
            for word in words:
                if skip:
                    skip = False
                elif word in ("-o", "-c", "-MF", "-MT"):
                    skip = True
                elif word != "-MD":
                    kept.append(word)
            return kept, entry["directory"]
    raise SystemExit(f"the build has no compile command for {source}")


def check_core_includes(scratch):
    probe = scratch / "probe.cpp"
    for layer, source, own in [("core", "game/key_bindings.cpp", "game/handheld.h"),
                               ("host", "host/face_composer.cpp", "host/face_composer.h")]:
        command, directory = compile_command(source)
        for header, allowed in [("vector", True), ("zlib.h", True), ("SDL2/SDL.h", False), ("SDL.h", False),
                                ("QtCore/QString", False), ("qt6/QtCore/qglobal.h", False),
                                ("X11/Xlib.h", False), ("xcb/xcb.h", False),
                                ("emscripten/emscripten.h", False)]:
            write(probe, f"#include <{header}>\n#include \"{own}\"\n")
            expect(allowed, f"a {layer} file including <{header}>", command + ["-fsyntax-only", str(probe)],
                   cwd=directory)


def cached(name):
    """A value of the build's CMake cache."""
    for line in (BUILD / "CMakeCache.txt").read_text().splitlines():
        if line.startswith(name + ":"):
            return line.split("=", 1)[1]
    return None


def check_translations(scratch):
    tree = scratch / "translations"
    for folder in ("desktop", "host", "platform", "display", "settings", "game", "clock", "sound", "web/page",
                   "translations"):
        shutil.copytree(ROOT / folder, tree / folder)
    command = ["python3", str(ROOT / "translations/texts.py"), "check", cached("BRELKO_LUPDATE"), str(tree)]
    expect(True, "the translations as they are", command)
    french = tree / "translations/brelko_fr.ts"
    kept = french.read_text(encoding="utf-8")
    for what, path, text in [
        ("a desktop text without a translation", "desktop/app/planted.cpp",
         '#include <QCoreApplication>\nQString planted() { return QCoreApplication::translate("Planted", '
         '"A planted desktop text"); }\n'),
        ("a core text without a translation", "game/planted.cpp",
         '#include "platform/shown_text.h"\nconst char* planted = brelko::shownText("A planted core text");\n'),
        ("a page text without a translation", "web/page/planted.js", "const planted = pageText('A planted text');\n"),
    ]:
        write(tree / path, text)
        expect(False, what, command)
        (tree / path).unlink()
    for what, source, planted in [
        ("a translation that lost its placeholder", "Appuyez sur la touche pour %1", "Appuyez sur la touche"),
        ("an entry left unfinished", "<translation>Quitter</translation>",
         '<translation type="unfinished">Quitter</translation>'),
    ]:
        french.write_text(kept.replace(source, planted, 1), encoding="utf-8")
        expect(False, what, command)
    french.write_text(kept, encoding="utf-8")
    expect(True, "the translations put back", command)


with tempfile.TemporaryDirectory() as folder:
    scratch = Path(folder)
    check_translations(scratch)
    check_format(scratch)
    check_layers(scratch)
    check_tidy(scratch)
    check_core_includes(scratch)

if failures:
    print("\n".join(failures), file=sys.stderr)
    sys.exit(1)
