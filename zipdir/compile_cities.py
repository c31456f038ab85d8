"""Compiles the city list into the tables that CityTable.h declares.

Usage: compile_cities.py cities.csv CityTable.cpp
"""

import re
import sys
from pathlib import Path

HEADER = "zip,city"
ROW = re.compile(r"([0-9]{5}),([A-Z][a-z]*(?: [A-Z][a-z]*)*)")
BLOCK_SIZE = 32  # CodeBlock::kSize
LONGEST_NAME = 255  # CityRow::length


def read_cities(path):
    """Returns {code: city} in ascending order, or exits naming the first bad line."""

    def refuse(number, reason):
        sys.exit(f"{path}:{number}: error: {reason}")

    lines = path.read_text("ascii", errors="replace").removesuffix("\n").split("\n")
    if lines[0] != HEADER:
        refuse(1, f'the first line must be "{HEADER}"')

    cities = {}
    previous = 0
    for number, line in enumerate(lines[1:], start=2):
        row = ROW.fullmatch(line)
        if not row or len(row[2]) > LONGEST_NAME:
            refuse(number, "malformed row: expected five digits, a comma and Capitalised Words")
        code = int(row[1])
        if code < 100 or code % 1000 == 0:
            refuse(number, f"no lookup can reach {row[1]}")
        if code in cities:
            refuse(number, f"duplicate code {row[1]}")
        if code < previous:
            refuse(number, f"{row[1]} is out of order")
        cities[code] = row[2]
        previous = code
    return cities


def code_blocks(cities):
    rows_before = 0
    for first in range(0, 100_000, BLOCK_SIZE):
        listed = sum(1 << bit for bit in range(BLOCK_SIZE) if first + bit in cities)
        yield f"{{{listed:#x}, {rows_before}}},"
        rows_before += listed.bit_count()


def source_lines(cities):
    offsets = {}
    size = 0
    for name in dict.fromkeys(cities.values()):
        offsets[name] = size
        size += len(name)

    yield "// Generated from cities.csv by compile_cities.py."
    yield '#include "zipdir/CityTable.h"'
    yield "constinit const wendmoor::CodeBlock wendmoor::kCodeBlocks[] = {"
    yield from code_blocks(cities)
    yield "};"
    yield "constinit const wendmoor::CityRow wendmoor::kCityRows[] = {"
    yield from (f"{{{offsets[name]}, {len(name)}}}," for name in cities.values())
    yield "};"
    yield "constinit const char wendmoor::kCityNames[] ="
    yield from (f'"{name}"' for name in offsets)
    yield ";"


if __name__ == "__main__":
    source, target = map(Path, sys.argv[1:])
    target.write_text("\n".join(source_lines(read_cities(source))) + "\n", "ascii")
