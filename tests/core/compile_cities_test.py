"""A bad row in the city list stops the build and names its line."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

COMPILER = Path(__file__).parents[2] / "zipdir" / "compile_cities.py"
START = "zip,city\n10001,New York\n10005,New York\n"
CASES = [
    ("10001,New York\n", 1, "the first line"),
    (START + "1002,New York\n", 4, "malformed"),
    (START + "10021,\n", 4, "malformed"),
    (START + "10021,New york\n", 4, "malformed"),
    (START + "10021,New York \n", 4, "malformed"),
    (START + "10021,New York,NY\n", 4, "malformed"),
    (START + "10021,Ca\u00f1on\n", 4, "malformed"),
    (START + "10021,N" + "e" * 255 + "\n", 4, "malformed"),
    (START + "\n10021,New York\n", 4, "malformed"),
    (START + "11000,New York\n", 4, "no lookup can reach"),
    ("zip,city\n00099,New York\n", 2, "no lookup can reach"),
    (START + "10005,Albany\n", 4, "duplicate"),
    (START + "10002,New York\n", 4, "10002 is out of order"),
]


class CompileCitiesTest(unittest.TestCase):
    def test_bad_rows_are_refused(self):
        for text, line, reason in CASES:
            with self.subTest(text), tempfile.TemporaryDirectory() as folder:
                source, target = Path(folder, "cities.csv"), Path(folder, "table.cpp")
                source.write_text(text, "utf-8")
                command = [sys.executable, COMPILER, source, target]
                run = subprocess.run(command, capture_output=True, text=True, check=False)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(f"cities.csv:{line}: error: {reason}", run.stderr)
                self.assertFalse(target.exists())


if __name__ == "__main__":
    unittest.main()
