#!/usr/bin/env python3
"""Points a linked 32-bit PE image's load configuration directory at its record.

    pe_load_config.py <image>

The image must still carry its COFF symbol table (run this before strip). The record is
the symbol _load_config_used (src/host/load_configuration.cpp), the name linkers look for;
the GNU linker of this build writes no load configuration directory from it, so this step
writes data directory 10 (the record's address and the size its first field states) and,
since the linker keeps a checksum, the checksum again. It checks what the loader relies on:
that the record's SecurityCookie is an address inside the image, in a writable section.
Nothing else of the file changes, and the same input gives the same output. An image whose
directory already points at the record is left as it is.
"""
import struct
import sys

LOAD_CONFIG = 10
SCN_MEM_WRITE = 0x80000000
COOKIE_OFFSET = 0x3C  # SecurityCookie in IMAGE_LOAD_CONFIG_DIRECTORY32
NAMES = (b"__load_config_used", b"_load_config_used")  # with and without the leading underscore


def fail(message):
    sys.exit("pe_load_config.py: " + message)


def checksum(image, checksum_at):
    """The PE checksum: 16-bit one's-complement sum of the file (checksum field as zero) plus its length."""
    data = bytearray(image)
    data[checksum_at:checksum_at + 4] = b"\0\0\0\0"
    if len(data) % 2:
        data.append(0)
    total = 0
    for (word,) in struct.iter_unpack("<H", data):
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    return ((total & 0xFFFF) + (total >> 16)) + len(image)


def main(path):
    with open(path, "rb") as f:
        image = bytearray(f.read())
    pe = struct.unpack_from("<I", image, 0x3C)[0]
    if image[pe:pe + 4] != b"PE\0\0":
        fail(path + " is not a PE image")
    sections_count, symbols_at, symbols_count, optional_size = struct.unpack_from("<2xH4xIIH", image, pe + 4)
    optional = pe + 24
    if struct.unpack_from("<H", image, optional)[0] != 0x10B:
        fail(path + " is not a 32-bit image")
    image_base = struct.unpack_from("<I", image, optional + 28)[0]
    checksum_at = optional + 64
    directories = optional + 96
    if struct.unpack_from("<I", image, optional + 92)[0] <= LOAD_CONFIG:
        fail(path + " has no room for a load configuration directory")
    sections = []
    for i in range(sections_count):
        at = optional + optional_size + 40 * i
        virtual_size, virtual_address = struct.unpack_from("<II", image, at + 8)
        flags = struct.unpack_from("<I", image, at + 36)[0]
        sections.append((virtual_address, virtual_size, flags))

    if symbols_count == 0:
        fail(path + " has no symbol table (stripped already?)")
    strings_at = symbols_at + 18 * symbols_count
    record = None
    i = 0
    while i < symbols_count:
        at = symbols_at + 18 * i
        raw = bytes(image[at:at + 8])
        if raw[:4] == b"\0\0\0\0":
            offset = struct.unpack_from("<I", raw, 4)[0]
            name = bytes(image[strings_at + offset:image.index(b"\0", strings_at + offset)])
        else:
            name = raw.rstrip(b"\0")
        value, section, _, storage, auxiliary = struct.unpack_from("<IhHBB", image, at + 8)
        if name in NAMES and storage == 2 and section > 0:  # external, defined
            record = sections[section - 1][0] + value
            break
        i += 1 + auxiliary
    if record is None:
        fail(path + " defines no _load_config_used")

    def file_offset(rva):
        for j in range(sections_count):
            at = optional + optional_size + 40 * j
            virtual_size, virtual_address, raw_size, raw_at = struct.unpack_from("<IIII", image, at + 8)
            if virtual_address <= rva < virtual_address + min(virtual_size, raw_size):
                return raw_at + rva - virtual_address
        fail("address %#x has no bytes in the file" % rva)

    size = struct.unpack_from("<I", image, file_offset(record))[0]
    if size < COOKIE_OFFSET + 4:
        fail("the record of %d bytes has no SecurityCookie" % size)
    cookie = struct.unpack_from("<I", image, file_offset(record) + COOKIE_OFFSET)[0] - image_base
    if not any(va <= cookie and cookie + 4 <= va + vsize and flags & SCN_MEM_WRITE for va, vsize, flags in sections):
        fail("the SecurityCookie at %#x is not in a writable section of the image" % cookie)

    wanted = struct.pack("<II", record, size)
    at = directories + 8 * LOAD_CONFIG
    present = bytes(image[at:at + 8])
    if present == wanted:
        return
    if present != b"\0" * 8:
        fail("the image's load configuration directory points elsewhere already")
    image[at:at + 8] = wanted
    if struct.unpack_from("<I", image, checksum_at)[0] != 0:
        struct.pack_into("<I", image, checksum_at, checksum(image, checksum_at))
    with open(path, "wb") as f:
        f.write(image)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
