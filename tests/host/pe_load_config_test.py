#!/usr/bin/env python3
"""The post-link step that writes the load configuration directory (cmake/pe_load_config.py),
run on copies of a linked image that still has its symbols (the stack-overrun probe, linked
as the plugin is):

    pe_load_config_test.py <step> <unstripped image> <strip program>
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

STEP, IMAGE, STRIP = sys.argv[1:4]
LOAD_CONFIG = 10


def headers(data):
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    optional = pe + 24
    sections_count, optional_size = struct.unpack_from("<H", data, pe + 6)[0], struct.unpack_from("<H", data, pe + 20)[0]
    return optional, optional_size, sections_count


def directory_at(data):
    return headers(data)[0] + 96 + 8 * LOAD_CONFIG


def checksum_at(data):
    return headers(data)[0] + 64


class LoadConfigStep(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp()
        with open(IMAGE, "rb") as f:
            self.linked = f.read()

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def run_step(self, data):
        path = os.path.join(self.scratch, "image.dll")
        with open(path, "wb") as f:
            f.write(data)
        result = subprocess.run([sys.executable, STEP, path], capture_output=True, text=True)
        with open(path, "rb") as f:
            return result.returncode, result.stderr, f.read()

    def test_the_linked_image_has_its_directory_and_a_second_run_changes_nothing(self):
        at = directory_at(self.linked)
        rva, size = struct.unpack_from("<II", self.linked, at)
        self.assertNotEqual(0, rva)
        self.assertEqual(64, size)
        status, _, after = self.run_step(self.linked)
        self.assertEqual(0, status)
        self.assertEqual(self.linked, after)

    def test_writes_the_directory_and_the_checksum_as_the_build_did(self):
        # The image as the linker left it: no directory, the linker's checksum.
        data = bytearray(self.linked)
        data[directory_at(data):directory_at(data) + 8] = b"\0" * 8
        struct.pack_into("<I", data, checksum_at(data), 0x1234)
        status, message, after = self.run_step(bytes(data))
        self.assertEqual(0, status, message)
        self.assertEqual(self.linked, after)

    def test_refuses_an_image_whose_directory_points_elsewhere(self):
        data = bytearray(self.linked)
        struct.pack_into("<II", data, directory_at(data), 0x1000, 64)
        status, message, after = self.run_step(bytes(data))
        self.assertNotEqual(0, status)
        self.assertIn("points elsewhere", message)
        self.assertEqual(bytes(data), after, "a refused image is left as it was")

    def test_refuses_a_guard_outside_every_writable_section(self):
        data = bytearray(self.linked)
        data[directory_at(data):directory_at(data) + 8] = b"\0" * 8
        optional, optional_size, sections_count = headers(data)
        for i in range(sections_count):
            flags_at = optional + optional_size + 40 * i + 36
            struct.pack_into("<I", data, flags_at, struct.unpack_from("<I", data, flags_at)[0] & ~0x80000000)
        status, message, _ = self.run_step(bytes(data))
        self.assertNotEqual(0, status)
        self.assertIn("not in a writable section", message)

    def test_refuses_a_stripped_image(self):
        stripped = os.path.join(self.scratch, "stripped.dll")
        subprocess.run([STRIP, "--strip-all", "-o", stripped, IMAGE], check=True)
        with open(stripped, "rb") as f:
            status, message, _ = self.run_step(f.read())
        self.assertNotEqual(0, status)
        self.assertIn("no symbol table", message)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
