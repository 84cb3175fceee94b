"""Runs the cooker on a tiny folder of sources."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

COOKER = Path(__file__).parents[2] / "tools" / "cook"
DOT = '<svg><part id="Dot"><circle r="4" fill="lit({})"/></part></svg>'


class CookTest(unittest.TestCase):
    def setUp(self):
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.assets, self.out = root / "assets", root / "out"
        self.assets.mkdir()

    def cook(self, sources):
        for name, text in sources.items():
            (self.assets / name).write_text(text)
        return subprocess.run([sys.executable, "-B", COOKER, self.assets, self.out], capture_output=True, text=True)

    def test_cooks_only_what_a_change_reaches_and_removes_what_is_stale(self):
        first = self.cook({
            "_parts.svg": DOT.format("#FF0000"),
            "Dot.svg": '<svg width="8" height="8" data-slice="1 2 3 4"><Dot/></svg>',
            "Blank.svg": '<svg width="8" height="8"/>',
            "_pace.py": "STEP = 1",
            "Table.py": "from _pace import STEP\ndef rows(): return [{'Id': STEP}]",
        })
        self.assertEqual(first.stdout, "cooked 4 files\n", first.stderr)
        self.assertEqual(self.cook({}).stdout, "")

        red = (self.out / "Dot.png").read_bytes()
        second = self.cook({"_parts.svg": DOT.format("#0000FF"), "_pace.py": "STEP = 25"})
        self.assertEqual(second.stdout, "cooked 2 files\n")
        self.assertNotEqual((self.out / "Dot.png").read_bytes(), red)
        self.assertIn('{"Id": 25}', (self.out / "Table.json").read_text())

        (self.assets / "Dot.svg").unlink()
        (self.out / "Blank.png").unlink()
        self.cook({})
        self.assertEqual(sorted(path.name for path in self.out.glob("[A-Z]*")), ["Blank.png", "Table.json"])

    def test_a_bad_source_is_named_on_every_run(self):
        for name, text, message in [
            ("A.svg", "<svg><Nothing/></svg>", "no part <Nothing>"),
            ("A.notes", "voice bell 1 1\nH4", "line 2: H4"),
            ("A.icons", "../Outside x", "outside the assets"),
            ("A.icons", "OnlyAName", "line 1"),
            ("A.py", "def rows(): return 1 / 0", "ZeroDivisionError"),
        ]:
            with self.subTest(text):
                for result in (self.cook({name: text}), self.cook({})):
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(name, result.stderr)
                    self.assertIn(message, result.stderr)
            (self.assets / name).unlink()


unittest.main()
