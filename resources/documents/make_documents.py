#!/usr/bin/env python3
"""Writes the documents the installer carries beside the program:

    make_documents.py SOURCE_FOLDER OUT_FOLDER

- readme.txt from readme.txt here: CR LF line ends, Windows-1252;
- the FAQ documents from faq_LANGUAGE.txt, one for each row of
  FAQ_DOCUMENTS: a rich-text document under the name the installer lays
  out and the language file's text 0332 opens ("title:", then "Q:" and "A:"
  paragraphs), in the language's code page.

    make_documents.py --outputs

prints the names of the files it writes, one a line, for the build.

A character the document's code page cannot hold, or a question without an
answer, stops the build with "file:line: cause" and writes nothing.
"""

import os
import sys
from collections import namedtuple

README_CODE_PAGE = 1252

# One row a FAQ document. The character set is the font table's \fcharset
# for the code page; the language id marks the text for spelling tools; a
# right-to-left language's paragraphs run from the right.
FaqDocument = namedtuple("FaqDocument", "source name code_page charset language right_to_left")
FAQ_DOCUMENTS = [
    FaqDocument("faq_english.txt", "FAQ-English.doc", 1252, 0, 1033, False),
    FaqDocument("faq_estonian.txt", "FAQ-Estonian.doc", 1257, 186, 1061, False),
    FaqDocument("faq_hebrew.txt", "FAQ-Hebrew.doc", 1255, 177, 1037, True),
    FaqDocument("faq_french.txt", "FAQ-French.doc", 1252, 0, 1036, False),
    FaqDocument("faq_slovenian.txt", "FAQ-Slovenski.doc", 1250, 238, 1060, False),
    FaqDocument("faq_polish.txt", "FAQ-Polski.doc", 1250, 238, 1045, False),
    FaqDocument("faq_turkish.txt", "FAQ-Turksh.doc", 1254, 162, 1055, False),
    FaqDocument("faq_german.txt", "FAQ-German.doc", 1252, 0, 1031, False),
    FaqDocument("faq_italian.txt", "FAQ-Italian.doc", 1252, 0, 1040, False),
    FaqDocument("faq_spanish.txt", "FAQ-Espanol.doc", 1252, 0, 3082, False),
    FaqDocument("faq_greek.txt", "FAQ-GREEK.doc", 1253, 161, 1032, False),
    FaqDocument("faq_catalan.txt", "PMF-Catalan.doc", 1252, 0, 1027, False),
    FaqDocument("faq_hungarian.txt", "GYIK-Magyar.doc", 1250, 238, 1038, False),
    FaqDocument("faq_romanian.txt", "FAQ-Romana.doc", 1250, 238, 1048, False),
]


class DocumentError(Exception):
    def __init__(self, path, line, cause):
        super().__init__(f"{path}:{line}: {cause}")


def read_lines(path, code_page):
    with open(path, encoding="utf-8") as source:
        lines = source.read().replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for number, line in enumerate(lines, 1):
        for column, character in enumerate(line, 1):
            try:
                character.encode(f"cp{code_page}")
            except UnicodeEncodeError:
                raise DocumentError(path, number, f"column {column}: character U+{ord(character):04X} "
                                                  f"is not in Windows-{code_page}")
    return lines


def readme(path):
    return "".join(line + "\r\n" for line in read_lines(path, README_CODE_PAGE)).encode(f"cp{README_CODE_PAGE}")


def rtf_text(text, code_page):
    out = []
    for character in text:
        if character in "\\{}":
            out.append("\\" + character)
        elif ord(character) > 127:
            out.append("\\'%02x" % character.encode(f"cp{code_page}")[0])
        else:
            out.append(character)
    return "".join(out)


def faq(path, code_page):
    """(title, [(question, [answer paragraphs])]) from the FAQ source."""
    title = None
    entries = []
    paragraph = None
    for number, line in enumerate(read_lines(path, code_page), 1):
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


def faq_rtf(folder, document):
    title, entries = faq(os.path.join(folder, document.source), document.code_page)
    direction = "\\rtlpar\\qr" if document.right_to_left else ""

    def paragraph(layout, text):
        return "\\pard" + direction + layout + " " + rtf_text(text, document.code_page)

    parts = [f"{{\\rtf1\\ansi\\ansicpg{document.code_page}\\deff0\\deflang{document.language}",
             f"{{\\fonttbl{{\\f0\\fswiss\\fcharset{document.charset} Arial;}}}}",
             "{\\colortbl;\\red0\\green0\\blue128;}",
             "\\viewkind4\\uc1" + paragraph("\\sa240\\cf1\\b\\fs32", title) + "\\cf0\\b0\\fs20\\par"]
    for question, answers in entries:
        parts.append(paragraph("\\sb240\\sa60\\keepn\\b\\fs22", question) + "\\b0\\fs20\\par")
        for answer in answers:
            parts.append(paragraph("\\sa120", " ".join(answer)) + "\\par")
    parts.append("}")
    return ("\r\n".join(parts) + "\r\n").encode("ascii")


def write_whole(path, data):
    partial = path + ".partial"
    with open(partial, "wb") as out:
        out.write(data)
    os.replace(partial, path)


def main(arguments):
    if arguments == ["--outputs"]:
        print("readme.txt")
        for document in FAQ_DOCUMENTS:
            print(document.name)
        return 0
    if len(arguments) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    source, out = arguments
    try:
        documents = {"readme.txt": readme(os.path.join(source, "readme.txt"))}
        for document in FAQ_DOCUMENTS:
            documents[document.name] = faq_rtf(source, document)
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
