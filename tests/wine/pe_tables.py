# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Horlo developers
"""The tables of a 64-bit Windows executable that Windows reads before the
program's own code runs, read from the file's bytes as the PE format lays
them out rather than from a tool's printout of them, whose layout changes
between versions.

  pe_tables.py imports PROGRAM    each imported DLL on a line, then
                                  "dll function" for each call imported by
                                  name (DLL names in lower case)
  pe_tables.py writable PROGRAM   fails where a table that the program
                                  writes into at run time lies in a section
                                  mapped read-only (a delay-load table in a
                                  read-only .idata crashes it at the first
                                  call into that DLL)
"""

import re
import struct
import sys

SECTION_WRITABLE = 0x80000000
IMPORT_DIRECTORY = 1


class Image:
    def __init__(self, path):
        with open(path, "rb") as file:
            self.data = file.read()
        if self.data[:2] != b"MZ":
            raise ValueError(f"{path} is no Windows executable")
        header = struct.unpack_from("<I", self.data, 0x3C)[0]
        if self.data[header:header + 4] != b"PE\0\0":
            raise ValueError(f"{path} has no PE header")
        coff = header + 4
        section_count, = struct.unpack_from("<H", self.data, coff + 2)
        optional_size, = struct.unpack_from("<H", self.data, coff + 16)
        optional = coff + 20
        if struct.unpack_from("<H", self.data, optional)[0] != 0x20B:
            raise ValueError(f"{path} is no 64-bit executable")
        directory_count, = struct.unpack_from("<I", self.data, optional + 108)
        self.directories = [struct.unpack_from("<II", self.data, optional + 112 + 8 * i)
                            for i in range(directory_count)]
        self.sections = []
        table = optional + optional_size
        for i in range(section_count):
            entry = table + 40 * i
            name = self.data[entry:entry + 8].rstrip(b"\0").decode("ascii", "replace")
            virtual_size, address, raw_size, raw_offset = struct.unpack_from("<IIII", self.data, entry + 8)
            flags, = struct.unpack_from("<I", self.data, entry + 36)
            self.sections.append((name, address, max(virtual_size, raw_size), raw_offset, flags))

    def section(self, rva):
        for section in self.sections:
            if section[1] <= rva < section[1] + section[2]:
                return section
        raise ValueError(f"address {rva:#x} lies in no section")

    def offset(self, rva):
        _, address, _, raw_offset, _ = self.section(rva)
        return raw_offset + rva - address

    def text(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii", "replace")

    def directory(self, index):
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def names(self, table_rva):
        """The calls a thunk table imports by name (those by number left out)."""
        offset = self.offset(table_rva)
        while True:
            thunk, = struct.unpack_from("<Q", self.data, offset)
            if thunk == 0:
                return
            if not thunk & (1 << 63):
                yield self.text((thunk & 0x7FFFFFFF) + 2)
            offset += 8

    def imports(self):
        rva, _ = self.directory(IMPORT_DIRECTORY)
        if rva == 0:
            return
        offset = self.offset(rva)
        while True:
            lookup, _, _, name, address_table = struct.unpack_from("<IIIII", self.data, offset)
            if name == 0:
                return
            yield self.text(name).lower(), list(self.names(lookup or address_table))
            offset += 20

    def delay_imports(self):
        """Each delay-loaded DLL's name with the places the loader helper
        writes at its first call: the module handle and the address table.
        MinGW's dlltool leaves the header's delay-load directory empty and
        its helper finds the descriptors itself, so they are looked for
        wherever they lie: a descriptor of the format's 32 bytes whose
        first word says its addresses are relative ones and whose name is
        a DLL's."""
        found = {}
        for _, address, size, raw_offset, _ in self.sections:
            if raw_offset == 0:
                continue
            end = min(raw_offset + size, len(self.data)) - 32
            for offset in range(raw_offset, end, 4):
                attributes, name, handle, address_table, name_table = struct.unpack_from(
                    "<IIIII", self.data, offset)
                if attributes != 1:
                    continue
                try:
                    dll = self.text(name)
                    for rva in (handle, address_table, name_table):
                        self.section(rva)
                except ValueError:
                    continue
                if re.fullmatch(r"[\w.-]+\.dll", dll, re.IGNORECASE):
                    found[offset] = (dll.lower(), {"module handle": handle, "address table": address_table})
        return list(found.values())


def main(command, path):
    image = Image(path)
    if command == "imports":
        listed = list(image.imports())
        for dll, _ in listed:
            print(dll)
        for dll, functions in listed:
            for function in functions:
                print(dll, function)
        return 0
    if command == "writable":
        status = 0
        for dll, places in image.delay_imports():
            for place, rva in places.items():
                name, _, _, _, flags = image.section(rva)
                if not flags & SECTION_WRITABLE:
                    print(f"FAIL: {dll}'s delay-load {place} lies in the read-only section {name}: "
                          "the first call into it writes there and crashes the program")
                    status = 1
        return status
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
