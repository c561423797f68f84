#!/usr/bin/env python3
"""Compiles the help: resources/help/{contents.txt,topics/*.txt} into the
help file (help.hlp) and its contents file (help.cnt).

    make_help.py SOURCE_FOLDER PROGRAM_KEYWORDS_HEADER HLP_OUT CNT_OUT

help_sources.py describes the source files and checks them; hlp_format.py
lists the structures of the help file it writes. A fault in a source stops
the build with "file:line: cause" and leaves no output behind.
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from help_sources import ENCODING, HelpSourceError, context_hash, load_help  # noqa: E402
from hlp_format import help_file_bytes  # noqa: E402


def encode(text):
    return text.encode(ENCODING)


def contents_file(help_file, hlp_name):
    """The contents file: the base help file, a title, then one line per
    heading ("1 Heading") or topic ("2 Title=CONTEXT")."""
    lines = [f":Base {hlp_name}", f":Title {help_file.title}"]
    for entry in help_file.contents:
        if entry.heading:
            lines.append(f"1 {entry.heading}")
        else:
            lines.append(f"{entry.level} {help_file.topic(entry.context).title}={entry.context}")
    return ("\r\n".join(lines) + "\r\n").encode(ENCODING)


def write_whole(path, data):
    """Writes next to the target, then renames, so a failed build leaves no half file."""
    partial = path + ".partial"
    with open(partial, "wb") as out:
        out.write(data)
    os.replace(partial, path)


def main(arguments):
    if len(arguments) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source_folder, keywords_header, hlp_out, cnt_out = arguments
    try:
        help_file = load_help(source_folder, keywords_header)
        hlp = help_file_bytes(help_file, encode, context_hash)
        cnt = contents_file(help_file, os.path.basename(hlp_out))
    except HelpSourceError as error:
        print(f"make_help: {error}", file=sys.stderr)
        for path in (hlp_out, cnt_out):
            if os.path.exists(path):
                os.remove(path)
        return 1
    except OSError as error:
        print(f"make_help: {error.filename}: {error.strerror}", file=sys.stderr)
        return 1
    write_whole(hlp_out, hlp)
    write_whole(cnt_out, cnt)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
