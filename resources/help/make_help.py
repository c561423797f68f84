#!/usr/bin/env python3
"""Compiles the help: resources/help/{contents.txt,topics/*.txt} into the
help file (help.hlp), its contents file (help.cnt) and, given a folder, the
same topics as web pages in it (index.html and one page a topic).

    make_help.py SOURCE_FOLDER PROGRAM_TOPICS_HEADER HLP_OUT CNT_OUT [PAGES_FOLDER]
    make_help.py --pages SOURCE_FOLDER     prints the pages' file names

help_sources.py describes the source files and checks them; hlp_format.py
lists the structures of the help file it writes, html_pages.py the pages.
A fault in a source stops the build with "file:line: cause" and leaves no
output behind.
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from help_sources import ENCODING, HelpSourceError, context_hash, load_help, page_names  # noqa: E402
from hlp_format import help_file_bytes  # noqa: E402
from html_pages import help_pages  # noqa: E402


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


def remove_outputs(hlp_out, cnt_out, pages_folder, page_files):
    for path in [hlp_out, cnt_out] + [os.path.join(pages_folder, name) for name in page_files]:
        if os.path.exists(path):
            os.remove(path)


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "--pages":
        try:
            print("\n".join(page_names(arguments[1])))
        except HelpSourceError as error:
            print(f"make_help: {error}", file=sys.stderr)
            return 1
        return 0
    if len(arguments) not in (4, 5):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source_folder, keywords_header, hlp_out, cnt_out = arguments[:4]
    pages_folder = arguments[4] if len(arguments) == 5 else None
    stale_pages = []
    if pages_folder and os.path.isdir(pages_folder):
        stale_pages = [name for name in os.listdir(pages_folder) if name.endswith(".html")]
    try:
        help_file = load_help(source_folder, keywords_header)
        hlp = help_file_bytes(help_file, encode, context_hash)
        cnt = contents_file(help_file, os.path.basename(hlp_out))
        pages = help_pages(help_file, encode) if pages_folder else {}
    except HelpSourceError as error:
        print(f"make_help: {error}", file=sys.stderr)
        remove_outputs(hlp_out, cnt_out, pages_folder or "", stale_pages)
        return 1
    except OSError as error:
        print(f"make_help: {error.filename}: {error.strerror}", file=sys.stderr)
        return 1
    write_whole(hlp_out, hlp)
    write_whole(cnt_out, cnt)
    if pages_folder:
        os.makedirs(pages_folder, exist_ok=True)
        # A page of a topic that is gone would stay reachable from nowhere.
        for name in stale_pages:
            if name not in pages:
                os.remove(os.path.join(pages_folder, name))
        for name, data in pages.items():
            write_whole(os.path.join(pages_folder, name), data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
