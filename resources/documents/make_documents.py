#!/usr/bin/env python3
"""Writes the documents the installer carries beside the program:

    make_documents.py SOURCE_FOLDER OUT_FOLDER

- readme.txt from readme.txt here: CR LF line ends, Windows-1252;
- FAQ-English.doc from faq_english.txt: a rich-text document under the
  name the Help menu opens ("title:", then "Q:" and "A:" paragraphs).

A character Windows-1252 cannot hold, or a question without an answer,
stops the build with "file:line: cause".
"""

import os
import sys

ENCODING = "cp1252"


class DocumentError(Exception):
    def __init__(self, path, line, cause):
        super().__init__(f"{path}:{line}: {cause}")


def read_lines(path):
    with open(path, encoding="utf-8") as source:
        lines = source.read().replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines, 1):
        for column, character in enumerate(line, 1):
            try:
                character.encode(ENCODING)
            except UnicodeEncodeError:
                raise DocumentError(path, number, f"column {column}: character U+{ord(character):04X} "
                                                  "is not in Windows-1252")
    return lines


def readme(path):
    return "".join(line + "\r\n" for line in read_lines(path)).encode(ENCODING)


def rtf_text(text):
    out = []
    for character in text:
        if character in "\\{}":
            out.append("\\" + character)
        elif ord(character) > 127:
            out.append("\\'%02x" % character.encode(ENCODING)[0])
        else:
            out.append(character)
    return "".join(out)


def faq(path):
    """(title, [(question, [answer paragraphs])]) from the FAQ source."""
    title = None
    entries = []
    paragraph = None
    for number, line in enumerate(read_lines(path), 1):
        if line.startswith("#"):
            continue
        if line.startswith("title:"):
            title = line[len("title:"):].strip()
        elif line.startswith("Q:"):
            if entries and not entries[-1][1]:
                raise DocumentError(path, number, "question without an answer before this line")
            entries.append((line[2:].strip(), []))
            paragraph = None
        elif line.startswith("A:"):
            if not entries or entries[-1][1]:
                raise DocumentError(path, number, "answer without its question")
            paragraph = [line[2:].strip()]
            entries[-1][1].append(paragraph)
        elif not line.strip():
            paragraph = None
        elif paragraph is not None:
            paragraph.append(line.strip())
        elif entries and entries[-1][1]:
            paragraph = [line.strip()]
            entries[-1][1].append(paragraph)
        else:
            raise DocumentError(path, number, "text outside a question or an answer")
    if not title:
        raise DocumentError(path, 1, "no 'title:' line")
    if entries and not entries[-1][1]:
        raise DocumentError(path, number, "the last question has no answer")
    return title, entries


def faq_rtf(path):
    title, entries = faq(path)
    parts = ["{\\rtf1\\ansi\\ansicpg1252\\deff0",
             "{\\fonttbl{\\f0\\fswiss Arial;}}",
             "{\\colortbl;\\red0\\green0\\blue128;}",
             "\\viewkind4\\uc1\\pard\\sa240\\cf1\\b\\fs32 " + rtf_text(title) + "\\cf0\\b0\\fs20\\par"]
    for question, answers in entries:
        parts.append("\\pard\\sb240\\sa60\\keepn\\b\\fs22 " + rtf_text(question) + "\\b0\\fs20\\par")
        for answer in answers:
            parts.append("\\pard\\sa120 " + rtf_text(" ".join(answer)) + "\\par")
    parts.append("}")
    return ("\r\n".join(parts) + "\r\n").encode("ascii")


def write_whole(path, data):
    partial = path + ".partial"
    with open(partial, "wb") as out:
        out.write(data)
    os.replace(partial, path)


def main(arguments):
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source, out = arguments
    try:
        documents = {
            "readme.txt": readme(os.path.join(source, "readme.txt")),
            "FAQ-English.doc": faq_rtf(os.path.join(source, "faq_english.txt")),
        }
    except DocumentError as error:
        print(f"make_documents: {error}", file=sys.stderr)
        return 1
    except OSError as error:
        print(f"make_documents: {error.filename}: {error.strerror}", file=sys.stderr)
        return 1
    for name, data in documents.items():
        write_whole(os.path.join(out, name), data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
