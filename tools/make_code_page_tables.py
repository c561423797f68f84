#!/usr/bin/env python3
"""Writes core/code_page_tables.cpp: the upper half (bytes 0x80-0xFF) of each
Windows code page the language files and the subtitle files use, as Unicode
code points.  A byte the code page leaves undefined is 0 there.

Usage:  python3 tools/make_code_page_tables.py          write the file
        python3 tools/make_code_page_tables.py --check  exit 1 if it is not up to date
"""

import pathlib
import sys

CODE_PAGES = [1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257]
TARGET = pathlib.Path(__file__).resolve().parent.parent / "core" / "code_page_tables.cpp"


def upper_half(code_page):
    points = []
    for byte in range(0x80, 0x100):
        try:
            points.append(ord(bytes([byte]).decode("cp%d" % code_page)))
        except UnicodeDecodeError:
            points.append(0)
    return points


def table_text():
    lines = [
        "// Written by tools/make_code_page_tables.py; do not edit.",
        '#include "core/code_page_tables.h"',
        "",
        "namespace {",
        "",
        "// Eight code points a row: bytes 0x80-0x87, 0x88-0x8F and so on.",
        "// clang-format off",
    ]
    for code_page in CODE_PAGES:
        points = upper_half(code_page)
        lines.append("const char16_t kUpperHalf%d[128] = {" % code_page)
        for row in range(0, 128, 8):
            lines.append("    " + ", ".join("0x%04X" % p for p in points[row:row + 8]) + ",")
        lines.append("};")
        lines.append("")
    lines[-1] = "// clang-format on"
    lines.append("")
    lines.append("}  // namespace")
    lines.append("")
    lines.append("const char16_t* codePageUpperHalf(unsigned codePage)")
    lines.append("{")
    lines.append("    switch (codePage) {")
    for code_page in CODE_PAGES:
        lines.append("    case %d: return kUpperHalf%d;" % (code_page, code_page))
    lines.append("    default: return nullptr;")
    lines.append("    }")
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    text = table_text()
    if "--check" in sys.argv[1:]:
        sys.exit(0 if TARGET.read_text() == text else 1)
    TARGET.write_text(text)


if __name__ == "__main__":
    main()
