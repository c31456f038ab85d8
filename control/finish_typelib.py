"""Completes the type library that widl compiled from Wendlore.idl.

Usage: finish_typelib.py Unfinished.tlb Wendlore.tlb

Each step checks what it finds before it writes, so that another widl stops the build rather than
spoiling the library.
"""

import struct
import sys
from pathlib import Path

# The file's header is followed by one number for each type description, then by the offset and
# length of each segment, in 16 bytes.
HEADER_SIZE = 0x54
HEADER_TYPE_COUNT = 0x20
HEADER_CUSTOM_DATA = 0x40
TYPE_COUNT = 3
TYPES_SEGMENT = 0
CUSTOM_DATA_SEGMENT = 11

TYPE_SIZE = 100
TYPE_MEMBERS = 0x04
TYPE_FLAGS = 0x30
TYPE_VERSION = 0x38

# A function's record begins with its size and ends with its parameters: type, name and flags.
FUNCTION_PARAMETER_COUNT = 0x14
PARAMETER_SIZE = 12
PARAMETER_NAME = 4
PARAMETER_FLAGS = 8
PARAMFLAG_FRETVAL = 8

NONE = -1


def read(library, offset, layout="<i"):
    return struct.unpack_from(layout, library, offset)[0]


def write(library, offset, value):
    struct.pack_into("<i", library, offset, value)


def expect(what, found, expected):
    if found != expected:
        sys.exit(f"finish_typelib.py: {what}: found {found!r}, expected {expected!r}")


def segment(library, index):
    return struct.unpack_from("<ii", library, HEADER_SIZE + 4 * TYPE_COUNT + 16 * index)


def complete_event_interface(library, description):
    """widl rejects `nonextensible` and `version` on a dispinterface."""
    expect("the event interface's flags", read(library, description + TYPE_FLAGS), 0x1010)
    expect("the event interface's version", read(library, description + TYPE_VERSION), 0)
    write(library, description + TYPE_FLAGS, 0x1090)
    write(library, description + TYPE_VERSION, 1)


def unname_results(library, description):
    """widl gives every parameter a name, but a member's result has none."""
    expect("the dual interface's flags", read(library, description + TYPE_FLAGS), 0x11D0)
    members = read(library, description + TYPE_MEMBERS)
    function = members + 4
    end = function + read(library, members)
    results = []
    while function < end:
        has_parameters = read(library, function + FUNCTION_PARAMETER_COUNT, "<H") > 0
        function += read(library, function, "<H")
        last_parameter = function - PARAMETER_SIZE
        if has_parameters and read(library, last_parameter + PARAMETER_FLAGS) & PARAMFLAG_FRETVAL:
            results.append(last_parameter)
    expect("the number of results", len(results), 4)
    for parameter in results:
        write(library, parameter + PARAMETER_NAME, NONE)


def drop_build_stamp(library):
    """widl's custom data holds the time of day, which would make every build differ."""
    offset, length = segment(library, CUSTOM_DATA_SEGMENT)
    expect("widl's stamp", b"Created by WIDL" in library[offset : offset + length], True)
    library[offset : offset + length] = bytes(length)
    write(library, HEADER_CUSTOM_DATA, NONE)


def finish(library):
    expect("the signature", library[:4], b"MSFT")
    expect("the number of descriptions", read(library, HEADER_TYPE_COUNT), TYPE_COUNT)
    types, length = segment(library, TYPES_SEGMENT)
    expect("the size of the descriptions", length, TYPE_COUNT * TYPE_SIZE)
    unname_results(library, types)
    complete_event_interface(library, types + 2 * TYPE_SIZE)
    drop_build_stamp(library)
    return library


if __name__ == "__main__":
    source, target = map(Path, sys.argv[1:])
    target.write_bytes(finish(bytearray(source.read_bytes())))
