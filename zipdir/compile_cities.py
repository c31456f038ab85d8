"""Compiles the city list into the tables that CityTable.h declares.

Usage: compile_cities.py cities.csv CityTable.cpp
"""

import re
import sys
from pathlib import Path

HEADER = "zip,city"
ROW = re.compile(r"([0-9]{5}),([A-Z][a-z]*(?: [A-Z][a-z]*)*)")
LONGEST_NAME = 32  # The room of City in core/PrefixProcedure.h
MOST_NAMES = 65_535  # The distinct names that kCityOfCode can tell apart, beside the empty one
NAME_TAIL = 16  # kCityNameTail: the bytes that a reader may take from anywhere within a name


def read_cities(path):
    """Returns {code: city} in ascending order, or exits naming the first bad line."""

    def refuse(number, reason):
        sys.exit(f"{path}:{number}: error: {reason}")

    lines = path.read_text("ascii", errors="replace").removesuffix("\n").split("\n")
    if lines[0] != HEADER:
        refuse(1, f'the first line must be "{HEADER}"')

    cities = {}
    names = set()
    previous = 0
    for number, line in enumerate(lines[1:], start=2):
        row = ROW.fullmatch(line)
        if not row:
            refuse(number, "malformed row: expected five digits, a comma and Capitalised Words")
        if len(row[2]) > LONGEST_NAME:
            refuse(number, f"the name is longer than {LONGEST_NAME} characters")
        code = int(row[1])
        if code < 100 or code % 1000 == 0:
            refuse(number, f"no lookup can reach {row[1]}")
        if code in cities:
            refuse(number, f"duplicate code {row[1]}")
        if code < previous:
            refuse(number, f"{row[1]} is out of order")
        names.add(row[2])
        if len(names) > MOST_NAMES:
            refuse(number, f"more than {MOST_NAMES} distinct names")
        cities[code] = row[2]
        previous = code
    return cities


def source_lines(cities):
    names = {"": 0}  # Each distinct name and its index, in the order of the list.
    for name in cities.values():
        names.setdefault(name, len(names))
    starts = [0]
    for name in names:
        starts.append(starts[-1] + len(name))

    yield "// Generated from cities.csv by compile_cities.py."
    yield '#include "zipdir/CityTable.h"'
    yield "constinit const std::uint16_t wendmoor::kCityOfCode[] = {"
    for first in range(0, 100_000, 20):
        yield " ".join(f"{names[cities.get(code, '')]}," for code in range(first, first + 20))
    yield "};"
    yield "constinit const std::uint32_t wendmoor::kCityNameStarts[] = {"
    yield from (f"{start}," for start in starts)
    yield "};"
    yield "constinit const char wendmoor::kCityNames[] ="
    yield from (f'"{name}"' for name in names if name)
    # The literal's own terminating zero is one byte of the tail.
    yield '"' + "\\0" * (NAME_TAIL - 1) + '";'


if __name__ == "__main__":
    source, target = map(Path, sys.argv[1:])
    target.write_text("\n".join(source_lines(read_cities(source))) + "\n", "ascii")
