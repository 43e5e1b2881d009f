"""The include layering of src/, as the compiler sees it.

Every #include of every C/C++ file under a folder of src/ is resolved the way the compiler resolves it:
a quoted name first beside the including file, then on the include path of the build (src/ itself), an
angle-bracket name on the include path only. The file it lands on decides, so no spelling (angle
brackets, "../shell/...", "ui/..." beside the file, "sheet/../shell/...", a link) gets past. A class
declared ahead (`class MDIForm1;`, `friend class ...`, `void f(class MDIForm1 *)`) counts as a use of
the folder whose header defines it. Usage: check_layers.py [SRC_ROOT] (default: the repository's src/).
"""

import glob
import os
import re
import sys

# Lowest first. A folder may use its own and every folder before it.
ORDER = [
    "core", "model", "style", "pictures", "elements", "state", "sheet", "frame", "table", "io", "costing",
    "print", "view3d", "net", "shell",
]
RANK = {folder: i for i, folder in enumerate(ORDER)}

# What gcc and clang take for C and C++ by suffix, and what projects use for included template code.
SOURCE_SUFFIXES = {
    ".c", ".cc", ".cp", ".cpp", ".cxx", ".c++", ".cppm", ".ixx", ".h", ".hh", ".hp", ".hpp", ".hxx", ".h++",
    ".inl", ".ipp", ".tpp", ".tcc", ".txx",
}
HEADER_SUFFIXES = {".h", ".hh", ".hp", ".hpp", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".tcc", ".txx"}
# main() alone may use every folder.
ENTRY = "main.cpp"

DIRECTIVE = re.compile(r"^\s*(?:#|%:)\s*(include_next|include|import)\b\s*(.*)$")
CLASS_DEFINITION = re.compile(
    r"\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*|alignas\s*\([^)]*\)\s*|[A-Z][A-Z0-9_]*\s+)*"
    r"(\w+)\s*(?:final\s*)?(?::[^;{}()]*)?\{"
)
ENUM_DEFINITION = re.compile(r"\benum\s+(?:class\s+|struct\s+)?(\w+)\s*(?::[\w\s:]*)?\{")
# A class named without its definition: a declaration ahead, a friend, or an elaborated type in a
# declaration. Template parameter lists are blanked first, so `template <class T>` is not one.
CLASS_MENTION = re.compile(r"\b(?:class|struct|union)\s+(?:\w+\s*::\s*)*(\w+)\s*(?=[;*&,)>])")
ENUM_MENTION = re.compile(r"\benum\s+(?:class\s+|struct\s+)?(?:\w+\s*::\s*)*(\w+)\s*(?::[\w\s:]*)?;")


def logical_lines(text):
    """The file as the preprocessor sees its lines: comments gone, continued lines joined. Yields
    (line number where the logical line starts, text); string and character literals stay."""
    out = []
    start = 1
    line = 1
    cur = []
    i = 0
    n = len(text)
    state = None  # None, "line", "block"
    while i < n:
        c = text[i]
        if c == "\\" and text.startswith("\n", i + 1):
            i += 2
            line += 1
            continue
        if state == "line":
            if c == "\n":
                state = None
                continue
            i += 1
            continue
        if state == "block":
            if text.startswith("*/", i):
                state = None
                cur.append(" ")
                i += 2
                continue
            if c == "\n":
                line += 1
            i += 1
            continue
        if text.startswith("//", i):
            state = "line"
            i += 2
            continue
        if text.startswith("/*", i):
            state = "block"
            i += 2
            continue
        if c == "\n":
            out.append((start, "".join(cur)))
            cur = []
            line += 1
            start = line
            i += 1
            continue
        if c == '"' or (c == "'" and not digit_separator(cur)):
            raw = c == '"' and trailing_word(cur) in ("R", "u8R", "uR", "UR", "LR")
            end, lines = literal_end(text, i, raw)
            cur.append(text[i:end].replace("\\\n", "").replace("\n", " "))
            line += lines
            i = end
            continue
        cur.append(c)
        i += 1
    out.append((start, "".join(cur)))
    return out


def trailing_word(cur):
    tail = "".join(cur[-8:])
    m = re.search(r"[\w.']*$", tail)
    return m.group(0)


def digit_separator(cur):
    """A quote inside a number (1'000) separates digits and opens no character literal."""
    word = trailing_word(cur)
    return word[:1].isdigit()


def literal_end(text, i, raw):
    """The end of the string or character literal starting at i, and the newlines inside it."""
    if raw:
        open_paren = text.find("(", i)
        delimiter = text[i + 1:open_paren]
        close = text.find(")" + delimiter + '"', open_paren)
        end = len(text) if close < 0 else close + len(delimiter) + 2
        return end, text.count("\n", i, end)
    quote = text[i]
    j = i + 1
    while j < len(text):
        if text[j] == "\\":
            j += 2
            continue
        if text[j] == "\n":
            # Unterminated: the literal ends with its line.
            return j, text.count("\\\n", i, j)
        if text[j] == quote:
            break
        j += 1
    end = min(j + 1, len(text))
    return end, text.count("\\\n", i, end)


def blank_literals(code):
    return re.sub(r'"(?:[^"\\]|\\.)*"|\'(?:[^\'\\]|\\.)*\'', '""', code)


def blank_template_parameters(code):
    """`template <class T, class U = X<Y>>` loses its parameter list, nested brackets included."""
    out = []
    pos = 0
    for m in re.finditer(r"\btemplate\s*<", code):
        if m.start() < pos:
            continue
        depth = 1
        j = m.end()
        while j < len(code) and depth:
            if code[j] == "<":
                depth += 1
            elif code[j] == ">":
                depth -= 1
            j += 1
        out.append(code[pos:m.end()])
        out.append(re.sub(r"[^\n]", " ", code[m.end():j - 1]))
        pos = j - 1
    out.append(code[pos:])
    return "".join(out)


class SourceFile:
    def __init__(self, src, path):
        self.path = path
        self.rel = os.path.relpath(path, src)
        parts = self.rel.split(os.sep)
        self.folder = parts[0] if len(parts) > 1 else None
        self.ui = "ui" in parts[1:-1]
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = logical_lines(f.read().replace("\r\n", "\n"))
        self.includes = []
        body = []
        for number, text in lines:
            m = DIRECTIVE.match(text)
            if m:
                self.includes.append((number, m.group(2).strip()))
            if text.lstrip().startswith(("#", "%:")):
                body.append("")
            else:
                body.append(blank_literals(text))
        # Line numbers of the declarations come from the logical lines they start on.
        self.starts = [number for number, _ in lines]
        self.code = blank_template_parameters("\n".join(body))

    def line_of(self, offset):
        return self.starts[self.code.count("\n", 0, offset)]


def qt_include_roots():
    roots = []
    env = os.environ.get("HORTELBRINK_QT_HEADERS")
    if env:
        roots.append(env)
    roots += sorted(glob.glob("/usr/include/*/qt6")) + ["/usr/include/qt6"]
    return [r for r in roots if os.path.isdir(r)]


def widget_module(name):
    return name in ("QtWidgets", "QtPrintSupport") or (name.startswith("Qt") and name.endswith("Widgets"))


class Checker:
    def __init__(self, src):
        self.src = os.path.realpath(src)
        self.project = os.path.dirname(self.src)
        # The build puts src/ on the include path of both libraries (src/CMakeLists.txt,
        # target_include_directories); a quoted name is looked for beside the including file first.
        self.include_path = [self.src]
        self.qt_dirs = []
        for root in qt_include_roots():
            self.qt_dirs += [os.path.join(root, m) for m in sorted(os.listdir(root))
                             if os.path.isdir(os.path.join(root, m))]
            self.qt_dirs.append(root)
        self.problems = []
        self.files = []
        self.classes = {}

    def say(self, rel, line, text):
        self.problems.append(f"{rel}:{line}: {text}" if line else f"{rel}: {text}")

    def collect(self):
        unknown = set()
        for dirpath, dirnames, filenames in os.walk(self.src):
            dirnames.sort()
            for name in sorted(filenames):
                if os.path.splitext(name)[1].lower() not in SOURCE_SUFFIXES:
                    continue
                path = os.path.join(dirpath, name)
                f = SourceFile(self.src, path)
                if f.folder is None:
                    if name != ENTRY:
                        self.say(f.rel, 0, "a source file directly in src/ belongs in a folder of the layer order")
                    continue
                if f.folder not in RANK:
                    if f.folder not in unknown:
                        unknown.add(f.folder)
                        self.say(f.folder + "/", 0, f"the folder {f.folder} is not in the layer order "
                                 f"({' → '.join(ORDER)}); add it to ORDER in scripts/check_layers.py")
                    continue
                self.files.append(f)
        for f in self.files:
            if os.path.splitext(f.path)[1].lower() not in HEADER_SUFFIXES:
                continue
            for pattern in (CLASS_DEFINITION, ENUM_DEFINITION):
                for m in pattern.finditer(f.code):
                    homes = self.classes.setdefault(m.group(1), [])
                    if f not in homes:
                        homes.append(f)

    def resolve(self, f, spelled, quoted):
        dirs = ([os.path.dirname(f.path)] if quoted else []) + self.include_path
        for d in dirs:
            candidate = os.path.join(d, spelled)
            if os.path.isfile(candidate):
                return os.path.realpath(candidate)
        return None

    def may_use(self, f, target_folder, target_ui):
        if RANK[target_folder] > RANK[f.folder]:
            return False
        return f.ui or not target_ui

    def check_target(self, f, line, what, target):
        """target is a path inside src/ (resolved, or as spelled when it resolves nowhere)."""
        parts = target.split(os.sep)
        folder = parts[0]
        if len(parts) < 2 or folder not in RANK:
            return
        target_ui = "ui" in parts[1:-1]
        if RANK[folder] > RANK[f.folder]:
            self.say(f.rel, line, f"{f.folder} may not {what} ({target}, in {folder}, a higher folder)")
        elif target_ui and not f.ui:
            self.say(f.rel, line, f"logic code may not {what} ({target}, a window header)")

    def check_includes(self, f):
        for line, rest in f.includes:
            m = re.match(r'"([^"]*)"|<([^>]*)>', rest)
            if not m:
                self.say(f.rel, line, f"include {rest!r} names no file the check can follow; spell it out")
                continue
            quoted = m.group(1) is not None
            spelled = m.group(1) if quoted else m.group(2)
            shown = f'"{spelled}"' if quoted else f"<{spelled}>"
            what = f"include {shown}"
            resolved = self.resolve(f, spelled, quoted)
            if resolved is not None and resolved.startswith(self.src + os.sep):
                self.check_target(f, line, what, os.path.relpath(resolved, self.src))
            elif resolved is not None and resolved.startswith(self.project + os.sep):
                self.say(f.rel, line, f"{what} reaches outside src/ ({os.path.relpath(resolved, self.project)})")
            elif resolved is None:
                # Not ours on disk (Qt, the standard library, a generated file) or not there at all: the
                # name as written still may not point up or into a window folder.
                written = os.path.normpath(spelled)
                if not written.startswith(".."):
                    self.check_target(f, line, what, written)
                if not f.ui and self.widget_header(spelled, quoted, f):
                    self.say(f.rel, line, f"logic code may not {what} (a QtWidgets or QtPrintSupport header)")

    def widget_header(self, spelled, quoted, f):
        first = spelled.replace("\\", "/").split("/")[0]
        if widget_module(first):
            return True
        for d in ([os.path.dirname(f.path)] if quoted else []) + self.include_path + self.qt_dirs:
            candidate = os.path.join(d, spelled)
            if os.path.isfile(candidate):
                module = os.path.basename(os.path.dirname(os.path.realpath(candidate)))
                return widget_module(module)
        return False

    def check_mentions(self, f):
        seen = set()
        for pattern in (CLASS_MENTION, ENUM_MENTION):
            for m in pattern.finditer(f.code):
                name = m.group(1)
                homes = self.classes.get(name)
                if not homes or (name, m.start()) in seen:
                    continue
                seen.add((name, m.start()))
                if any(self.may_use(f, h.folder, h.ui) for h in homes):
                    continue
                home = homes[0]
                decl = " ".join(m.group(0).split())
                line = f.line_of(m.start())
                if RANK[home.folder] > RANK[f.folder]:
                    self.say(f.rel, line, f"{f.folder} may not name {decl!r}: {name} is defined in "
                             f"{home.rel}, a higher folder")
                else:
                    self.say(f.rel, line, f"logic code may not name {decl!r}: {name} is a window class "
                             f"({home.rel})")

    def run(self):
        self.collect()
        for f in self.files:
            self.check_includes(f)
            self.check_mentions(f)
        return self.problems


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print("usage: check_layers.py [SRC_ROOT]", file=sys.stderr)
        return 2
    src = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    if not os.path.isdir(src):
        print(f"check_layers.py: {src} is no folder", file=sys.stderr)
        return 2
    problems = Checker(src).run()
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
