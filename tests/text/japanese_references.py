#!/usr/bin/env python3
"""Writes the outside references of the Japanese text checks as a C++ include.

For every JIS code (94 rows of 94 cells) it asks CPython's codecs and glibc's iconv (through
ctypes) what the code is in each form, and it embeds CPython's Japanese codec test texts
(test/cjkencodings of Debian's libpython3.11-testsuite). Nothing here knows the plugin's
converters: every value comes from CPython or glibc, and where the two are both asked they
must agree, or the generation fails.

Per code, 0 where the reference has no answer:
  sjis    Shift-JIS bytes of the code by JIS X 0213's placement (CPython euc_jis_2004 ->
          shift_jis_2004 and glibc EUC-JISX0213 -> SHIFT_JISX0213, whichever answers;
          equal to CPython's shift_jis wherever JIS X 0208 has the code), which fills
          every row
  sjisMs  Shift-JIS bytes by Microsoft's placement (glibc EUC-JP-MS -> CP932)
  cp932   the character code page 932 reads from sjis (CPython cp932, checked against glibc)
  ms      the character of the EUC-JP code by Microsoft's mapping (glibc EUC-JP-MS)
  jis     the character of the EUC-JP code by the JIS mapping (CPython euc_jp, checked
          against glibc EUC-JP)
  iso     the character CPython's iso2022_jp reads from ESC $ B j1 j2 ESC ( B
"""
import ctypes
import ctypes.util
import os
import sys


class Iconv:
    def __init__(self):
        self.libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6", use_errno=True)
        self.libc.iconv_open.restype = ctypes.c_void_p
        self.libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
        self.libc.iconv.restype = ctypes.c_size_t
        self.libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t),
                                    ctypes.POINTER(ctypes.c_char_p), ctypes.POINTER(ctypes.c_size_t)]
        self.handles = {}

    def __call__(self, data, source, target):
        """data converted from source to target, or None where glibc refuses it."""
        key = (source, target)
        if key not in self.handles:
            handle = self.libc.iconv_open(target.encode(), source.encode())
            if handle in (None, ctypes.c_void_p(-1).value):
                sys.exit(f"glibc's iconv has no {source} -> {target}")
            self.handles[key] = handle
        handle = self.handles[key]
        self.libc.iconv(handle, None, None, None, None)  # back to the initial state
        inbuf = ctypes.create_string_buffer(data, len(data))
        out = ctypes.create_string_buffer(4 * len(data) + 16)
        inp = ctypes.c_char_p(ctypes.addressof(inbuf))
        outp = ctypes.c_char_p(ctypes.addressof(out))
        inleft = ctypes.c_size_t(len(data))
        outleft = ctypes.c_size_t(len(out))
        if self.libc.iconv(handle, ctypes.byref(inp), ctypes.byref(inleft), ctypes.byref(outp), ctypes.byref(outleft)) \
                == ctypes.c_size_t(-1).value or inleft.value:
            return None
        if self.libc.iconv(handle, None, None, ctypes.byref(outp), ctypes.byref(outleft)) == ctypes.c_size_t(-1).value:
            return None
        return out.raw[:len(out) - outleft.value]


def python(data, source, target=None):
    try:
        text = data.decode(source)
        return text if target is None else text.encode(target)
    except (UnicodeDecodeError, UnicodeEncodeError):
        return None


def agreed(a, b, what):
    """The answer of both references, or of the one that answers; they may not differ."""
    if a is not None and b is not None and a != b:
        sys.exit(f"{what}: CPython gives {a!r}, glibc {b!r}")
    return a if a is not None else b


def one_unit(text):
    """The one UTF-16 unit of text, or 0 where it is not exactly one BMP character."""
    return ord(text) if text is not None and len(text) == 1 and ord(text) < 0x10000 else 0


def two_bytes(data):
    return data[0] << 8 | data[1] if data is not None and len(data) == 2 else 0


def utf16_unit(data):
    return data[0] | data[1] << 8 if data is not None and len(data) == 2 else 0


def main():
    texts_dir, output = sys.argv[1], sys.argv[2]
    iconv = Iconv()
    rows = []
    counts = {"sjis": 0, "sjisMs": 0, "cp932": 0, "ms": 0, "jis": 0, "iso": 0}
    for j1 in range(0x21, 0x7F):
        for j2 in range(0x21, 0x7F):
            euc = bytes([j1 | 0x80, j2 | 0x80])
            iso = b"\x1b$B" + bytes([j1, j2]) + b"\x1b(B"
            sjis = agreed(python(euc, "euc_jis_2004", "shift_jis_2004"), iconv(euc, "EUC-JISX0213", "SHIFT_JISX0213"),
                          f"JIS X 0213 placement of {euc.hex()}")
            sjis0208 = python(euc, "euc_jp", "shift_jis")
            if sjis0208 is not None and sjis0208 != sjis:
                sys.exit(f"{euc.hex()}: JIS X 0208 and JIS X 0213 place it apart")
            jis = python(euc, "euc_jp")
            glibc_jis = iconv(euc, "EUC-JP", "UTF-16LE")
            if (jis is None) != (glibc_jis is None) or (jis is not None and one_unit(jis) != utf16_unit(glibc_jis)):
                sys.exit(f"{euc.hex()}: CPython's and glibc's EUC-JP disagree")
            cp932 = python(sjis, "cp932") if sjis else None
            glibc_cp932 = iconv(sjis, "CP932", "UTF-16LE") if sjis else None
            if cp932 is not None and glibc_cp932 is not None and one_unit(cp932) != utf16_unit(glibc_cp932):
                sys.exit(f"{sjis.hex()}: CPython's and glibc's CP932 disagree")
            row = {
                "sjis": two_bytes(sjis),
                "sjisMs": two_bytes(iconv(euc, "EUC-JP-MS", "CP932")),
                "cp932": one_unit(cp932),
                "ms": utf16_unit(iconv(euc, "EUC-JP-MS", "UTF-16LE")),
                "jis": one_unit(jis),
                "iso": one_unit(python(iso, "iso2022_jp")),
            }
            if jis is not None and jis.encode("iso2022_jp") != iso:
                sys.exit(f"{euc.hex()}: CPython's ISO-2022-JP writer gives {jis.encode('iso2022_jp')!r}")
            for k, v in row.items():
                counts[k] += v != 0
            rows.append(row)

    def c_bytes(data):
        return '"' + "".join(f"\\x{b:02X}" for b in data) + '"'

    texts = {}
    for name in ("euc_jp", "shift_jis", "iso2022_jp"):
        with open(os.path.join(texts_dir, name + ".txt"), "rb") as f:
            texts[name] = f.read()
    with open(os.path.join(texts_dir, "euc_jp-utf8.txt"), "rb") as f:
        unicode_text = f.read().decode("utf-8")
    for name in ("shift_jis", "iso2022_jp"):
        with open(os.path.join(texts_dir, name + "-utf8.txt"), "rb") as f:
            if f.read().decode("utf-8") != unicode_text:
                sys.exit(f"{name}-utf8.txt is another text")
    for name, codec in (("euc_jp", "euc_jp"), ("shift_jis", "shift_jis"), ("iso2022_jp", "iso2022_jp")):
        if texts[name].decode(codec) != unicode_text:
            sys.exit(f"{name}.txt does not read as its -utf8.txt")
    units = unicode_text.encode("utf-16-le")

    lines = [
        "// Generated by tests/text/japanese_references.py from CPython's codecs, glibc's iconv and",
        "// CPython's Japanese codec test texts; rebuilt with the build. Do not edit.",
        "// Codes answered: " + ", ".join(f"{k} {v}" for k, v in counts.items()) + ".",
        "const JisReference kJisReferences[94 * 94] = {",
    ]
    for r in rows:
        lines.append("    {0x%04X, 0x%04X, 0x%04X, 0x%04X, 0x%04X, 0x%04X}," % (
            r["sjis"], r["sjisMs"], r["cp932"], r["ms"], r["jis"], r["iso"]))
    lines.append("};")
    for name, symbol in (("euc_jp", "kEucJpText"), ("shift_jis", "kShiftJisText"), ("iso2022_jp", "kIso2022JpText")):
        data = texts[name]
        lines.append(f"const ReferenceText {symbol} = {{{len(data)},")
        for i in range(0, len(data), 24):
            lines.append("    " + c_bytes(data[i:i + 24]))
        lines.append("};")
    lines.append(f"const unsigned kTextUnitCount = {len(units) // 2};")
    lines.append("const uint16_t kTextUnits[] = {")
    for i in range(0, len(units), 24):
        chunk = units[i:i + 24]
        lines.append("    " + ", ".join(f"0x{chunk[k] | chunk[k + 1] << 8:04X}" for k in range(0, len(chunk), 2)) + ",")
    lines.append("};")
    tmp = output + ".tmp"
    with open(tmp, "w") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, output)


if __name__ == "__main__":
    main()
