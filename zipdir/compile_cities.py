"""Compiles the city list into the tables that CityTable.h declares, and into a header that tells
the compiler the limits that the tables keep.

Usage: compile_cities.py cities.csv CityTable.cpp CityTableLimits.h
"""

import re
import sys
from pathlib import Path

HEADER = "zip,city"
ROW = re.compile(r"([0-9]{5}),([A-Z][a-z]*(?: [A-Z][a-z]*)*)")
LONGEST_NAME = 32  # The room of City in core/PrefixProcedure.h
START_BITS = 18  # A row of kCityRows: the start of the name in its low bits, then the length
NAME_BYTES = 1 << START_BITS  # The most that the distinct names can take together
NAME_TAIL = 16  # The bytes that a reader may take from anywhere within a name
assert LONGEST_NAME < 1 << (24 - START_BITS)


def read_cities(path):
    """Returns {code: city} in ascending order, or exits naming the first bad line."""

    def refuse(number, reason):
        sys.exit(f"{path}:{number}: error: {reason}")

    lines = path.read_text("ascii", errors="replace").removesuffix("\n").split("\n")
    if lines[0] != HEADER:
        refuse(1, f'the first line must be "{HEADER}"')

    cities = {}
    names = set()
    name_bytes = 0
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
        if row[2] not in names:
            names.add(row[2])
            name_bytes += len(row[2])
            if name_bytes > NAME_BYTES:
                refuse(number, f"the distinct names take more than {NAME_BYTES} bytes")
        cities[code] = row[2]
        previous = code
    return cities


def source_lines(cities):
    starts = {}
    size = 0
    for name in dict.fromkeys(cities.values()):
        starts[name] = size
        size += len(name)

    def row(code):
        name = cities.get(code, "")
        value = starts.get(name, 0) | len(name) << START_BITS
        return f"{value & 0xFF}, {value >> 8 & 0xFF}, {value >> 16},"

    yield "// Generated from cities.csv by compile_cities.py."
    yield '#include "zipdir/CityTable.h"'
    yield "constinit const std::uint8_t wendmoor::kCityRows[] = {"
    for first in range(0, 100_000, 10):
        yield " ".join(row(code) for code in range(first, first + 10))
    yield "0};"
    yield "constinit const char wendmoor::kCityNames[] ="
    yield from (f'"{name}"' for name in starts)
    # The literal's own terminating zero is one byte of the tail.
    yield '"' + "\\0" * (NAME_TAIL - 1) + '";'


def header_lines(cities):
    longest = max(map(len, cities.values()), default=0)
    yield "// Generated from cities.csv by compile_cities.py."
    yield "#pragma once"
    yield "#include <cstddef>"
    yield "namespace wendmoor {"
    yield "// The characters of the longest name in kCityNames."
    yield f"inline constexpr std::size_t kLongestCityName = {longest};"
    yield "// The bytes that a reader may take from anywhere within a name of kCityNames."
    yield f"inline constexpr std::size_t kCityNameTail = {NAME_TAIL};"
    yield "}  // namespace wendmoor"


if __name__ == "__main__":
    source, table, header = map(Path, sys.argv[1:])
    cities = read_cities(source)
    table.write_text("\n".join(source_lines(cities)) + "\n", "ascii")
    header.write_text("\n".join(header_lines(cities)) + "\n", "ascii")
