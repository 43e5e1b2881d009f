"""The layering check against small throw-away src trees: every way an include or a declared class
could point up or into a window folder fails and is named; a tree that only looks like those passes."""

import os
import subprocess
import tempfile
import textwrap
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers.sh")

# A tree that keeps the order, with what the probes point at: a higher logic folder, a window class of
# the sheet beside the sheet's logic, and the main window above both. Each line that only resembles a
# wrong use must pass.
CLEAN = {
    "main.cpp": '#include "shell/ui/main_window.h"\n#include "sheet/ui/design_window.h"\n',
    "core/fout.h": "#pragma once\nstruct Fout {\n    int Number;\n};\n",
    "sheet/ontwerpblad.h": """\
        #pragma once
        // #include "shell/opstart.h" is how the shell would be reached, and this comment may say so.
        /* class MDIForm1; */
        #include "core/fout.h"
        #include "../core/fout.h"
        #include <QString>
        #include <vector>
        class Programma;
        template <class Opstart, typename T = std::vector<int>>
        struct Houder {
            Opstart *o;
        };
        const char *const kVoorbeeld = "#include \\"shell/opstart.h\\" class MDIForm1;";
        class Ontwerpblad
        {
          public:
            explicit Ontwerpblad(Programma &p);
            std::vector<Fout> fouten;
            int duizend = 1'000;
        };
        """,
    "sheet/ui/design_window.h": """\
        #pragma once
        #include "../ontwerpblad.h"
        #include "core/fout.h"
        #include <QWidget>
        class Form1 : public QWidget
        {
        };
        """,
    "shell/opstart.h": "#pragma once\n#include \"sheet/ontwerpblad.h\"\nclass Opstart\n{\n};\n",
    "shell/ui/main_window.h": """\
        #pragma once
        #include "sheet/ui/design_window.h"
        #include "shell/opstart.h"
        #include <QMainWindow>
        class Form1;
        class MDIForm1 final : public QMainWindow
        {
        };
        """,
}

# Each adds one file to the clean tree; the check must fail, blame that file (or its folder) alone and
# name the use.
PROBES = [
    ("angle brackets", "sheet/x.cpp", "#include <shell/opstart.h>\n", "<shell/opstart.h>"),
    ("relative path", "sheet/x.cpp", '#include "../shell/opstart.h"\n', '"../shell/opstart.h"'),
    ("window header beside the file", "sheet/x.cpp", '#include "ui/design_window.h"\n',
     '"ui/design_window.h"'),
    ("folder not in the order", "extra/x.cpp", '#include "core/fout.h"\n', "the folder extra"),
    (".hpp header", "sheet/x.hpp", '#include "shell/opstart.h"\n', '"shell/opstart.h"'),
    ("class of a higher folder declared ahead", "sheet/x.h", "#pragma once\nclass MDIForm1;\n",
     "'class MDIForm1'"),
    ("a higher class named in a parameter", "sheet/x.h", "#pragma once\nvoid toon(class Opstart *o);\n",
     "'class Opstart'"),
    ("a window class declared ahead by logic of its own folder", "sheet/x.h", "#pragma once\nclass Form1;\n",
     "'class Form1'"),
    ("a widgets header by its bare name", "sheet/x.cpp", "#include <QWidget>\n", "<QWidget>"),
]


def write_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, "src", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(textwrap.dedent(text))
    return os.path.join(root, "src")


def run_check(src):
    return subprocess.run(["bash", CHECK, src], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            result = run_check(write_tree(root, CLEAN))
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertEqual(result.stdout, "")

    def test_each_probe_fails_naming_the_file_and_the_use(self):
        for name, rel, text, named in PROBES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                result = run_check(write_tree(root, {**CLEAN, rel: text}))
                self.assertEqual(result.returncode, 1, f"passed:\n{result.stdout}{result.stderr}")
                lines = result.stdout.splitlines()
                blamed = rel if rel.startswith("sheet/") else rel.split("/")[0] + "/"
                self.assertTrue(lines and all(line.startswith(blamed) for line in lines),
                                f"not {blamed} alone was blamed:\n{result.stdout}")
                self.assertTrue(any(named in line for line in lines), f"{named!r} is not named:\n{result.stdout}")


if __name__ == "__main__":
    unittest.main()
