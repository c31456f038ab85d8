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
    (START + "10021,N" + "e" * 32 + "\n", 4, "the name is longer than 32 characters"),
    (START + "\n10021,New York\n", 4, "malformed"),
    (START + "11000,New York\n", 4, "no lookup can reach"),
    ("zip,city\n00099,New York\n", 2, "no lookup can reach"),
    (START + "10005,Albany\n", 4, "duplicate"),
    (START + "10002,New York\n", 4, "10002 is out of order"),
]


def distinct_names(count):
    """Rows of `count` codes that a lookup can reach, each with a name of its own of 8 letters."""
    codes = (code for code in range(100, 100_000) if code % 1000 != 0)
    for code, number in zip(codes, range(count)):
        letters = "".join(chr(ord("a") + int(digit)) for digit in f"{number:07}")
        yield f"{code:05},N{letters}\n"


def compile_list(text):
    """Compiles `text` as the city list: returns the run and the header that it wrote with the
    tables, or None if it wrote no tables."""
    with tempfile.TemporaryDirectory() as folder:
        names = ("cities.csv", "table.cpp", "table.h")
        source, table, header = (Path(folder, name) for name in names)
        source.write_text(text, "utf-8")
        command = [sys.executable, COMPILER, source, table, header]
        run = subprocess.run(command, capture_output=True, text=True, check=False)
        return run, header.read_text("ascii") if table.exists() else None


class CompileCitiesTest(unittest.TestCase):
    def test_bad_rows_are_refused(self):
        for text, line, reason in CASES:
            with self.subTest(text):
                run, header = compile_list(text)
                self.assertNotEqual(run.returncode, 0)
                self.assertIn(f"cities.csv:{line}: error: {reason}", run.stderr)
                self.assertIsNone(header)

    def test_the_limits_hold_a_list_that_reaches_them(self):
        # The header gives the length of the longest name, which the build checks against the room
        # of a city.
        longest = START + "10021,N" + "e" * 31 + "\n10022,Rye\n"
        most = "zip,city\n" + "".join(distinct_names(32_768))  # 256 KiB of names
        for text, length in ((longest, 32), (most, 8)):
            run, header = compile_list(text)
            self.assertEqual(run.returncode, 0, run.stderr)
            self.assertIn(f"kLongestCityName = {length};", header)

    def test_a_name_beyond_the_room_of_the_names_is_refused(self):
        run, header = compile_list("zip,city\n" + "".join(distinct_names(32_769)))
        self.assertNotEqual(run.returncode, 0)
        self.assertIn("cities.csv:32770: error: the distinct names take more than 262144 bytes",
                      run.stderr)
        self.assertIsNone(header)


if __name__ == "__main__":
    unittest.main()
