// The upper halves of the Windows code pages the program converts from and
// to (1250 to 1257), written by tools/make_code_page_tables.py.
#pragma once

// The 128 code points of bytes 0x80-0xFF in `codePage` (0 for a byte the
// code page leaves undefined), or null for a code page not in the tables.
const char16_t* codePageUpperHalf(unsigned codePage);
