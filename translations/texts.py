#!/usr/bin/env python3
"""The program's texts and their translations, one set of .ts files for the desktop and the page.

  texts.py update LUPDATE          collects every text of the sources into the .ts files beside this
                                   script: new ones unfinished, vanished ones dropped, translations kept
  texts.py check LUPDATE [ROOT]    fails, naming each, when a text of ROOT's sources has no finished
                                   translation in one of the .ts files, or one whose %1 placeholders or
                                   & accelerator differ from its English source
  texts.py page OUT TS...          writes the page's table: the page's texts in each language, as a
                                   module whose default export maps language, then English text, to
                                   the translation

The desktop's texts are those of tr(), QCoreApplication::translate and QT_TRANSLATE_NOOP, and the core's
and host layer's marked with shownText, collected by Qt's lupdate; the page's are the literal arguments
of pageText() in web/page/*.js and the data-text elements of web/page/index.html, kept in the context
"page"."""

import html
import json
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

HERE = Path(__file__).resolve().parent
LANGUAGES = ("de", "fr", "es")
# The folders with the desktop's texts, and those with the texts the core and the host layer mark.
DESKTOP_FOLDERS = ("desktop",)
MARKED_FOLDERS = ("host", "platform", "display", "settings", "game", "clock", "sound")
MARKED_CONTEXT = "brelko"
PAGE_CONTEXT = "page"

# A call of pageText on a literal, or on literals joined by +.
JS_LITERAL = r"'(?:\\.|[^'\\])*'|\"(?:\\.|[^\"\\])*\""
PAGE_CALL = re.compile(r"pageText\(\s*((?:%s)(?:\s*\+\s*(?:%s))*)\s*[,)]" % (JS_LITERAL, JS_LITERAL))
# The markup outside its texts: the head, scripts, styles, key names and comments.
PAGE_UNSPOKEN = re.compile(r"<head>.*?</head>|<script.*?</script>|<style.*?</style>|<kbd>.*?</kbd>|<!--.*?-->",
                           re.S)
PAGE_TEXT = re.compile(r">([^<]+)<")
PAGE_ATTRIBUTE = re.compile(r'\b(?:aria-label|title)="([^"]*)"')
PLACEHOLDER = re.compile(r"%\d")
MARKED_CALL = re.compile(r'shownText\(((?:\s*"(?:\\.|[^"\\])*")+)\s*\)')
C_LITERAL = re.compile(r'"((?:\\.|[^"\\])*)"')


def ts_path(root, language):
    return root / "translations" / f"brelko_{language}.ts"


def unescape_js(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def marked_texts(root):
    """The core's and the host layer's marked texts, adjacent literals joined, in the order they appear."""
    texts = []
    for folder in MARKED_FOLDERS:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix in (".h", ".cpp") and source.name != "shown_text.h":
                for match in MARKED_CALL.finditer(source.read_text(encoding="utf-8")):
                    texts.append("".join(unescape_js(part) for part in C_LITERAL.findall(match.group(1))))
    return list(dict.fromkeys(texts))


def own_contexts(root):
    """The contexts this script collects, not lupdate: each with its texts."""
    return {MARKED_CONTEXT: marked_texts(root), PAGE_CONTEXT: page_texts(root)}


def page_texts(root):
    """The page's texts in the order they first appear."""
    texts = []
    page = root / "web" / "page"
    for script in sorted(page.glob("*.js")):
        for match in PAGE_CALL.finditer(script.read_text(encoding="utf-8")):
            texts.append("".join(unescape_js(part[1:-1]) for part in re.findall(JS_LITERAL, match.group(1))))
    index = page / "index.html"
    if index.exists():
        markup = PAGE_UNSPOKEN.sub("", index.read_text(encoding="utf-8"))
        for found in PAGE_TEXT.findall(markup) + PAGE_ATTRIBUTE.findall(markup):
            text = " ".join(html.unescape(found).split())
            if any(c.isalpha() for c in text):
                texts.append(text)
    return list(dict.fromkeys(texts))


def run_lupdate(lupdate, root, ts_files):
    folders = [str(root / folder) for folder in DESKTOP_FOLDERS if (root / folder).is_dir()]
    command = [lupdate, "-silent", "-locations", "none", "-no-obsolete", "-extensions", "cpp,h", "-I", str(root),
               *folders,
               "-ts", *map(str, ts_files)]
    ran = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if ran.returncode != 0:
        sys.exit(f"lupdate failed:\n{ran.stdout}")


def context_of(tree, name):
    for context in tree.getroot().iter("context"):
        if context.findtext("name") == name:
            return context
    return None


def translations_of(tree):
    """Every finished translation by its source, whatever its context."""
    found = {}
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.get("type") is None and translation.text:
            found.setdefault(message.findtext("source"), translation.text)
    return found


def merge_context(tree, name, texts, kept):
    """Puts one of this script's contexts in the tree: a text keeps its translation, a new one takes the
    translation of the same English text in another context when there is one, and is unfinished
    otherwise."""
    root = tree.getroot()
    old = context_of(tree, name)
    if old is not None:
        root.remove(old)
    if not texts:
        return
    elsewhere = translations_of(tree)
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = name
    for text in texts:
        message = ET.SubElement(context, "message")
        ET.SubElement(message, "source").text = text
        translation = ET.SubElement(message, "translation")
        known = kept.get(text) or elsewhere.get(text)
        if known:
            translation.text = known
        else:
            translation.set("type", "unfinished")


def merge_own(tree, contexts, kept):
    for name, texts in contexts.items():
        merge_context(tree, name, texts, kept.get(name, {}))


def own_translations(tree):
    return {name: context_translations(tree, name) for name in (MARKED_CONTEXT, PAGE_CONTEXT)}


def context_translations(tree, name):
    context = context_of(tree, name)
    if context is None:
        return {}
    return {message.findtext("source"): message.findtext("translation") for message in context.iter("message")
            if message.find("translation").get("type") is None}


def write_ts(tree, path):
    ET.indent(tree, space="    ")
    body = ET.tostring(tree.getroot(), encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")


def update(lupdate, root):
    paths = [ts_path(root, language) for language in LANGUAGES]
    for path, language in zip(paths, LANGUAGES):
        if not path.exists():
            path.write_text(f'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                            f'<TS version="2.1" language="{language}"></TS>\n', encoding="utf-8")
    kept = [own_translations(ET.parse(path)) for path in paths]
    run_lupdate(lupdate, root, paths)
    contexts = own_contexts(root)
    for path, own_kept in zip(paths, kept):
        tree = ET.parse(path)
        merge_own(tree, contexts, own_kept)
        write_ts(tree, path)


def accelerators(text):
    return text.replace("&&", "").count("&")


def problems(tree, language):
    found = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{language}: {name}: {source!r}"
            if translation is None or translation.get("type") is not None or not translation.text:
                found.append(f"{where} has no finished translation")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation.text)):
                found.append(f"{where}: the translation {translation.text!r} differs in its placeholders")
            if accelerators(source) != accelerators(translation.text):
                found.append(f"{where}: the translation {translation.text!r} differs in its & accelerator")
    return found


def check(lupdate, root):
    """Updates scratch copies of the .ts files from the sources and reads what they lack."""
    found = []
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for language in LANGUAGES:
            copy = Path(scratch) / f"brelko_{language}.ts"
            if not ts_path(root, language).exists():
                found.append(f"{language}: {ts_path(root, language)} is missing")
                continue
            shutil.copy(ts_path(root, language), copy)
            copies.append((copy, language, own_translations(ET.parse(copy))))
        run_lupdate(lupdate, root, [copy for copy, _, _ in copies])
        contexts = own_contexts(root)
        for copy, language, own_kept in copies:
            tree = ET.parse(copy)
            merge_own(tree, contexts, own_kept)
            found += problems(tree, language)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} texts lack a translation; add them with: cmake --build build --target "
              "update_translations, then fill in the unfinished entries of translations/*.ts")
    return not found


def page_table(out, ts_files):
    tables = {}
    for ts in ts_files:
        tree = ET.parse(ts)
        language = tree.getroot().get("language") or Path(ts).stem.split("_")[-1]
        tables[language.split("_")[0]] = {**context_translations(tree, MARKED_CONTEXT),
                                          **context_translations(tree, PAGE_CONTEXT)}
    Path(out).write_text("// Made from the program's .ts files by translations/texts.py.\n"
                         f"export default {json.dumps(tables, ensure_ascii=False, indent=1, sort_keys=True)};\n",
                         encoding="utf-8")


def main(argv):
    if len(argv) >= 3 and argv[1] == "update":
        update(argv[2], Path(argv[3]).resolve() if len(argv) > 3 else HERE.parent)
        return 0
    if len(argv) >= 3 and argv[1] == "check":
        return 0 if check(argv[2], Path(argv[3]).resolve() if len(argv) > 3 else HERE.parent) else 1
    if len(argv) >= 4 and argv[1] == "page":
        page_table(argv[2], argv[3:])
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
