"""Reads the help's source files and checks them.

A topic file (topics/*.txt, UTF-8) starts with header lines, then a blank
line, then the body:

    topic: MOVE_TIME                 context id: letters, digits, _
    title: Move time                 shown in the viewer's lists
    keyword: MOVE TIME command       one per line, spelled exactly; repeatable

Body, paragraph by paragraph (a blank line ends a paragraph; the lines of
one paragraph are joined with a blank):

    = Heading                        a heading inside the topic
    * item                           a list item (lines indented by two
                                     blanks continue it)
        code line                    four blanks: a line in a fixed font,
                                     kept as it stands
    plain text with **bold** words and [a jump](OTHER_TOPIC)

contents.txt lays out the contents: `title: ...`, then lines "1 Heading"
(a book) and "2 TOPIC_ID" (a topic under the last heading, or "1 TOPIC_ID"
at the top level). The compiler makes from it both the contents page
inside the help file and the contents file help.cnt.

Every problem is reported as "file:line: cause" and stops the build: an
unknown jump target, a topic the program opens that does not exist or does
not list the program's keyword for it, a context number given twice, a
keyword given twice, stray markup, a character Windows-1252 cannot hold,
a topic that no contents line reaches.
"""

import os
import re

ENCODING = "cp1252"
CONTEXT_ID = re.compile(r"^[A-Za-z0-9_]+$")
CONTENTS_TOPIC = "CONTENTS"


class HelpSourceError(Exception):
    """A fault in a source file, with the place it was found."""

    def __init__(self, path, line, cause):
        super().__init__(f"{path}:{line}: {cause}")


# ---- inline text ---------------------------------------------------------

class Span:
    """A run of text: plain, bold, or a jump to a topic."""

    def __init__(self, kind, text, target=None, line=0):
        self.kind = kind  # "text", "bold", "jump"
        self.text = text
        self.target = target
        self.line = line


INLINE = re.compile(r"\*\*(?P<bold>.+?)\*\*|\[(?P<jump>[^\[\]]+)\]\((?P<target>[^()]*)\)")


def parse_inline(text, path, line):
    spans = []
    position = 0
    for match in INLINE.finditer(text):
        if match.start() > position:
            spans.append(Span("text", text[position:match.start()], line=line))
        if match.group("bold") is not None:
            spans.append(Span("bold", match.group("bold"), line=line))
        else:
            target = match.group("target").strip()
            if not CONTEXT_ID.match(target):
                raise HelpSourceError(path, line, f"jump target '{target}' is not a topic id")
            spans.append(Span("jump", match.group("jump"), target, line))
        position = match.end()
    if position < len(text):
        spans.append(Span("text", text[position:], line=line))
    for span in spans:
        if span.kind == "text" and ("**" in span.text or re.search(r"\[[^\]]*\]\(", span.text)):
            raise HelpSourceError(path, line, "unbalanced '**' or '[...](...)' markup")
    return spans


def check_encodable(text, path, line):
    for column, character in enumerate(text, 1):
        try:
            character.encode(ENCODING)
        except UnicodeEncodeError:
            raise HelpSourceError(
                path, line, f"column {column}: character U+{ord(character):04X} is not in Windows-1252")


# ---- topics ----------------------------------------------------------------

class Paragraph:
    """One paragraph of a topic: its style and its spans (or code lines)."""

    def __init__(self, style, spans=None, lines=None):
        self.style = style  # "title", "heading", "body", "item", "entry" (contents), "code"
        self.spans = spans or []
        self.lines = lines or []


class Topic:
    def __init__(self, context, title, path, line):
        self.context = context
        self.title = title
        self.path = path
        self.line = line
        self.keywords = []  # (keyword, line)
        self.paragraphs = [Paragraph("title", [Span("text", title)])]

    def jumps(self):
        for paragraph in self.paragraphs:
            for span in paragraph.spans:
                if span.kind == "jump":
                    yield span


def read_lines(path):
    with open(path, encoding="utf-8") as source:
        text = source.read()
    lines = text.replace("\r\n", "\n").split("\n")
    for number, line in enumerate(lines, 1):
        check_encodable(line, path, number)
        if "\t" in line:
            raise HelpSourceError(path, number, "tab character; indent with blanks")
    return lines


def parse_topic(path):
    lines = read_lines(path)
    header = {}
    keywords = []
    number = 0
    for number, line in enumerate(lines, 1):
        if not line.strip():
            break
        name, colon, value = line.partition(":")
        name = name.strip()
        if not colon or name not in ("topic", "title", "keyword"):
            raise HelpSourceError(path, number, f"unknown header line '{line}'")
        value = value.strip()
        if not value:
            raise HelpSourceError(path, number, f"empty {name}")
        if name == "keyword":
            keywords.append((value, number))
        elif name in header:
            raise HelpSourceError(path, number, f"second '{name}' line")
        else:
            header[name] = (value, number)
    for name in ("topic", "title"):
        if name not in header:
            raise HelpSourceError(path, 1, f"no '{name}:' line in the header")
    context, context_line = header["topic"]
    if not CONTEXT_ID.match(context):
        raise HelpSourceError(path, context_line, f"topic id '{context}' may hold only letters, digits and _")
    topic = Topic(context, header["title"][0], path, context_line)
    topic.keywords = keywords
    parse_body(topic, lines[number:], number + 1, path)
    return topic


def parse_body(topic, lines, first_number, path):
    pending = None  # [style, text, line] of the paragraph being gathered
    code = None

    def flush():
        nonlocal pending, code
        if pending:
            style, text, line = pending
            topic.paragraphs.append(Paragraph(style, parse_inline(text, path, line)))
        if code:
            topic.paragraphs.append(Paragraph("code", lines=code))
        pending = None
        code = None

    for offset, line in enumerate(lines):
        number = first_number + offset
        if not line.strip():
            flush()
            continue
        if line.startswith("    "):
            if pending:
                flush()
            code = (code or []) + [line[4:].rstrip()]
            continue
        if code:
            flush()
        if line.startswith("= "):
            flush()
            pending = ["heading", line[2:].strip(), number]
            flush()
        elif line.startswith("* "):
            flush()
            pending = ["item", line[2:].strip(), number]
        elif line.startswith("  ") and pending and pending[0] == "item":
            pending[1] += " " + line.strip()
        elif line.startswith(" "):
            raise HelpSourceError(path, number, "indented line outside a list item or code block")
        elif pending and pending[0] == "body":
            pending[1] += " " + line.strip()
        else:
            flush()
            pending = ["body", line.strip(), number]
    flush()


# ---- contents ----------------------------------------------------------------

class ContentsEntry:
    def __init__(self, level, heading=None, context=None, line=0):
        self.level = level
        self.heading = heading
        self.context = context
        self.line = line


def parse_contents(path):
    title = None
    entries = []
    for number, line in enumerate(read_lines(path), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("title:"):
            title = line[len("title:"):].strip()
            continue
        match = re.match(r"^([12]) (.+)$", line)
        if not match:
            raise HelpSourceError(path, number, "expected '1 Heading', '1 TOPIC_ID' or '2 TOPIC_ID'")
        level, rest = int(match.group(1)), match.group(2).strip()
        if CONTEXT_ID.match(rest) and rest.upper() == rest:
            entries.append(ContentsEntry(level, context=rest, line=number))
        elif level == 1:
            entries.append(ContentsEntry(level, heading=rest, line=number))
        else:
            raise HelpSourceError(path, number, f"'{rest}' is not a topic id (topic ids are in capitals)")
    if not title:
        raise HelpSourceError(path, 1, "no 'title:' line")
    return title, entries


# ---- the topics the program opens --------------------------------------------

PROGRAM_TOPIC = re.compile(
    r'HelpTopicLink\s+\w+\s*\{\s*"((?:[^"\\]|\\.)*)"\s*,\s*(-?\d+)\s*,\s*"([^"]*)"\s*\}')


class ProgramTopic:
    """One row of the program's header: the keyword a dialog names its topic
    by, the number the help file maps to the topic, and the topic's id."""

    def __init__(self, keyword, context_number, context, line):
        self.keyword = keyword
        self.context_number = context_number
        self.context = context
        self.line = line


def read_program_topics(path):
    """The HelpTopicLink rows of the program's header, with their lines."""
    rows = []
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            for match in PROGRAM_TOPIC.finditer(line):
                rows.append(ProgramTopic(match.group(1), int(match.group(2)), match.group(3), number))
    return rows


def check_program_topics(rows, by_context, path):
    numbers = {}
    for row in rows:
        check_encodable(row.keyword, path, row.line)
        if not 0 < row.context_number < 1 << 31:
            raise HelpSourceError(path, row.line, f"context number {row.context_number} is not above 0")
        if row.context_number in numbers:
            raise HelpSourceError(path, row.line,
                                  f"context number {row.context_number} is given already to "
                                  f"'{numbers[row.context_number]}'")
        numbers[row.context_number] = row.keyword
        topic = by_context.get(row.context)
        if topic is None:
            raise HelpSourceError(path, row.line,
                                  f"the program opens topic '{row.context}' but there is no such topic")
        if not any(keyword == row.keyword for keyword, _ in topic.keywords):
            raise HelpSourceError(path, row.line,
                                  f"the program calls keyword '{row.keyword}' but topic '{row.context}' "
                                  f"does not define it")


# ---- the whole help ------------------------------------------------------------

class Help:
    def __init__(self, title, topics, contents, context_map=()):
        self.title = title
        self.topics = topics  # contents page first, then in contents order
        self.contents = contents
        self.context_map = sorted(context_map)  # (context number, topic id) of the program's rows

    def topic(self, context):
        for topic in self.topics:
            if topic.context == context:
                return topic
        return None


def context_hash(context):
    """The viewer's hash of a context id (letters, digits, '.', '_')."""
    value = 0
    for character in context.upper():
        if "A" <= character <= "Z":
            code = ord(character) - ord("A") + 17
        elif "1" <= character <= "9":
            code = ord(character) - ord("0")
        elif character == "0":
            code = 10
        elif character == ".":
            code = 12
        else:
            code = 13
        value = (value * 43 + code) & 0xFFFFFFFF
    return value - (1 << 32) if value >= 1 << 31 else value


def contents_topic(title, entries, topics_by_context):
    topic = Topic(CONTENTS_TOPIC, "Contents", "contents.txt", 0)
    topic.paragraphs = [Paragraph("title", [Span("text", title)])]
    topic.keywords = []
    for entry in entries:
        if entry.heading:
            topic.paragraphs.append(Paragraph("heading", [Span("text", entry.heading)]))
        else:
            target = topics_by_context[entry.context]
            topic.paragraphs.append(
                Paragraph("entry", [Span("jump", target.title, entry.context, entry.line)]))
    return topic


def load_help(source_folder, program_keywords_path):
    contents_path = os.path.join(source_folder, "contents.txt")
    title, entries = parse_contents(contents_path)

    topics = []
    topic_folder = os.path.join(source_folder, "topics")
    for name in sorted(os.listdir(topic_folder)):
        if name.endswith(".txt"):
            topics.append(parse_topic(os.path.join(topic_folder, name)))
    by_context = {}
    hashes = {}
    for topic in topics:
        if topic.context == CONTENTS_TOPIC or topic.context in by_context:
            raise HelpSourceError(topic.path, topic.line, f"topic id '{topic.context}' is used twice")
        value = context_hash(topic.context)
        if value in hashes:
            raise HelpSourceError(topic.path, topic.line,
                                  f"topic id '{topic.context}' hashes like '{hashes[value]}'; rename one")
        by_context[topic.context] = topic
        hashes[value] = topic.context

    listed = set()
    for entry in entries:
        if entry.context:
            if entry.context not in by_context:
                raise HelpSourceError(contents_path, entry.line, f"no topic '{entry.context}'")
            listed.add(entry.context)
    for topic in topics:
        if topic.context not in listed:
            raise HelpSourceError(topic.path, topic.line,
                                  f"topic '{topic.context}' is in no line of contents.txt")

    for topic in topics:
        for jump in topic.jumps():
            if jump.target != CONTENTS_TOPIC and jump.target not in by_context:
                raise HelpSourceError(topic.path, jump.line, f"jump to unknown topic '{jump.target}'")

    owners = {}
    for topic in topics:
        for keyword, line in topic.keywords:
            key = keyword.upper()
            if key in owners:
                raise HelpSourceError(topic.path, line,
                                      f"keyword '{keyword}' is given already by topic '{owners[key].context}'")
            owners[key] = topic
    program_topics = read_program_topics(program_keywords_path)
    check_program_topics(program_topics, by_context, program_keywords_path)

    ordered = [contents_topic(title, entries, by_context)]
    ordered += [by_context[e.context] for e in entries if e.context]
    return Help(title, ordered, entries, [(row.context_number, row.context) for row in program_topics])


def page_name(context):
    """The file name of a topic's page: the contents are index.html."""
    return "index.html" if context == CONTENTS_TOPIC else context.lower() + ".html"


def page_names(source_folder):
    """The pages the help writes, from the topic files' headers alone."""
    names = [page_name(CONTENTS_TOPIC)]
    topic_folder = os.path.join(source_folder, "topics")
    for name in sorted(os.listdir(topic_folder)):
        if name.endswith(".txt"):
            names.append(page_name(parse_topic(os.path.join(topic_folder, name)).context))
    return names
