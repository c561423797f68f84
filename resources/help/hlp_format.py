"""Writes a help file in the system help viewer's format (version 3.1).

Structures written (all numbers little-endian):

- the file header: magic 0x00035F3F, the offset of the internal directory,
  no free list (-1), the file size;
- internal files, each behind a 9-byte header (reserved size including the
  header, used size, flags 4), found through the internal directory, a
  B+ tree of names and offsets (structure "z4", 1 KiB pages);
- |SYSTEM: magic 0x036C, version 1.21, flags 4 (topic blocks of 4 KiB,
  LZ77), then a TITLE and a CONTENTS record;
- |FONT: the face names and the font descriptors the paragraphs use;
- |TOPIC: 4 KiB blocks, each a 12-byte block header and LZ77 data. The data
  are stored as literals only (a zero flag byte before every eight bytes),
  which any LZ77 reader takes as they are; a block holds 3630 bytes of
  topic links, so it never unpacks to more than the 16 KiB a block position
  can address. Every topic starts a new block, so a topic's offset is its
  block number times 0x8000. Topic links: a topic header (record 2) with the
  title, then one display record (0x20) per paragraph, with font changes,
  line and paragraph ends and topic jumps (0xE3, the context id's hash);
  the last link is an empty paragraph, which the viewer reads as the end;
- |CONTEXT: B+ tree of context-id hashes and topic offsets ("L4");
- |CTXOMAP: the map of context numbers, which the viewer's context call
  takes: a 16-bit count, then (number, topic offset) pairs by number;
- |KWBTREE, |KWDATA, |KWMAP: the keyword index ("F24": keyword, number of
  topics, offset into |KWDATA, which holds the topic offsets), and the map
  of the first keyword on each leaf page;
- |TTLBTREE: topic offsets and titles ("Lz").

B+ tree pages: leaf pages (free bytes, entries, previous and next leaf) and,
when one page does not hold all entries, index pages (free bytes, entries,
first child) above them, up to a single root page.
"""

import struct

TOPIC_BLOCK = 4096
TOPIC_BLOCK_HEADER = 12
BLOCK_DATA = 3630             # literal-only LZ77 of this fills 4084 bytes exactly
TOPIC_POS_BLOCK = 0x4000      # a block's share of a topic position
TOPIC_OFFSET_BLOCK = 0x8000   # a block's share of a topic offset
NONE = 0xFFFFFFFF

FONTS = [
    # (face, half points, bold, family, colour)
    ("Arial", 20, False, 3, (0, 0, 0)),        # body
    ("Arial", 28, True, 3, (0, 0, 128)),       # topic title
    ("Arial", 22, True, 3, (0, 0, 128)),       # heading
    ("Arial", 20, True, 3, (0, 0, 0)),         # bold words
    ("Courier New", 20, False, 1, (0, 0, 0)),  # code
]
FONT_BODY, FONT_TITLE, FONT_HEADING, FONT_BOLD, FONT_CODE = range(5)
BULLET = b"\x95  "  # Windows-1252 bullet before a list item
FACE_SIZE = 20


def u16(value):
    return struct.pack("<H", value & 0xFFFF)


def u32(value):
    return struct.pack("<I", value & 0xFFFFFFFF)


# ---- compressed numbers of paragraph records -------------------------------

def compressed_long(value):
    if -0x4000 <= value < 0x4000:
        return u16(value * 2 + 0x8000)
    return u32(value * 2 + 0x80000001)


def compressed_ushort(value):
    if value < 0x80:
        return bytes([value * 2])
    return u16(value * 2 + 1)


def compressed_short(value):
    if -0x40 <= value < 0x40:
        return bytes([value * 2 + 0x80])
    return u16(value * 2 + 0x8001)


# ---- B+ trees --------------------------------------------------------------------

def btree(entries, structure, page_size, directory=False):
    """A B+ tree of (leaf entry bytes, index key bytes) in sorted order."""
    leaves = [[]]
    used = 8
    for leaf_bytes, key in entries:
        if leaves[-1] and used + len(leaf_bytes) > page_size:
            leaves.append([])
            used = 8
        if 8 + len(leaf_bytes) > page_size:
            raise ValueError("a B+ tree entry is larger than its page")
        leaves[-1].append((leaf_bytes, key))
        used += len(leaf_bytes)

    pages = []
    for number, leaf in enumerate(leaves):
        body = b"".join(entry for entry, _ in leaf)
        previous = number - 1 if number > 0 else 0xFFFF
        following = number + 1 if number + 1 < len(leaves) else 0xFFFF
        header = u16(page_size - 8 - len(body)) + u16(len(leaf)) + u16(previous) + u16(following)
        pages.append(header + body)

    # Index levels: each entry names a child by the first key it holds.
    level = [(leaf[0][1] if leaf else b"", number) for number, leaf in enumerate(leaves)]
    levels = 1
    while len(level) > 1:
        groups = [[]]
        used = 6
        for key, child in level:
            size = len(key) + 2
            if len(groups[-1]) > 1 and used + size > page_size:
                groups.append([])
                used = 6
            groups[-1].append((key, child))
            used += size
        next_level = []
        for group in groups:
            body = b"".join(key + u16(child) for key, child in group[1:])
            header = u16(page_size - 6 - len(body)) + u16(len(group) - 1) + u16(group[0][1])
            next_level.append((group[0][0], len(pages)))
            pages.append(header + body)
        level = next_level
        levels += 1

    flags = 0x0402 if directory else 0x0002
    header = (u16(0x293B) + u16(flags) + u16(page_size)
              + structure.encode("ascii").ljust(16, b"\0")
              + u16(0) + u16(0) + u16(level[0][1]) + u16(0xFFFF)
              + u16(len(pages)) + u16(levels) + u32(len(entries)))
    return header + b"".join(page.ljust(page_size, b"\0") for page in pages), leaves


# ---- |TOPIC ------------------------------------------------------------------

class Link:
    """A topic link before it is placed: record type, LinkData1 and LinkData2."""

    def __init__(self, record_type, data1, data2, starts_topic=False):
        self.record_type = record_type
        self.data1 = data1
        self.data2 = data2
        self.starts_topic = starts_topic
        self.position = None
        self.block = None

    def size(self):
        return 21 + len(self.data1) + len(self.data2)


def paragraph_record(paragraph_bits, extras, pieces):
    """A display record (0x20): pieces are (text bytes, command bytes) pairs;
    the last command is the end of formatting (0xFF)."""
    data2 = b"".join(text + b"\0" for text, _ in pieces)
    commands = b"".join(command for _, command in pieces)
    data1 = (compressed_long(len(data2)) + compressed_ushort(len(data2))
             + bytes([0, 0x80]) + u16(0) + u16(paragraph_bits) + extras + commands)
    return Link(0x20, data1, data2)


def font(number):
    return bytes([0x80]) + u16(number)


STYLE = {
    # style: (font, bits, extra bytes: spacing above / below / left indent)
    "title": (FONT_TITLE, 0x0006, compressed_short(12) + compressed_short(12)),
    "heading": (FONT_HEADING, 0x0006, compressed_short(12) + compressed_short(4)),
    "body": (FONT_BODY, 0x0004, compressed_short(8)),
    "item": (FONT_BODY, 0x0014, compressed_short(4) + compressed_short(24)),
    "entry": (FONT_BODY, 0x0014, compressed_short(4) + compressed_short(24)),
    "code": (FONT_CODE, 0x0014, compressed_short(8) + compressed_short(24)),
}


def paragraph_link(paragraph, encode, context_hash):
    """The display record of one paragraph: its text cut where a command
    (font change, jump, line or paragraph end) stands between two runs."""
    font_number, bits, extras = STYLE[paragraph.style]
    operations = [("command", font(font_number))]
    if paragraph.style == "code":
        for index, line in enumerate(paragraph.lines):
            if index:
                operations.append(("command", bytes([0x81])))
            operations.append(("text", encode(line)))
    else:
        if paragraph.style == "item":
            operations.append(("text", BULLET))
        for span in paragraph.spans:
            if span.kind == "text":
                operations.append(("text", encode(span.text)))
            elif span.kind == "bold":
                operations += [("command", font(FONT_BOLD)), ("text", encode(span.text)),
                               ("command", font(font_number))]
            else:
                operations += [("command", bytes([0xE3]) + u32(context_hash(span.target))),
                               ("text", encode(span.text)), ("command", bytes([0x89]))]
    operations.append(("command", bytes([0x82])))
    pieces = []
    text = b""
    for kind, value in operations:
        if kind == "text":
            text += value
        else:
            pieces.append((text, value))
            text = b""
    pieces.append((text, bytes([0xFF])))
    return paragraph_record(bits, extras, pieces)


def lay_out(topics_links):
    """Places the links of every topic in blocks; returns the blocks' sizes."""
    block = 0
    used = 0
    for links in topics_links:
        if used:
            block += 1
            used = 0
        for link in links:
            if used >= BLOCK_DATA:
                block += 1
                used -= BLOCK_DATA
            link.block = block
            link.position = block * TOPIC_POS_BLOCK + TOPIC_BLOCK_HEADER + used
            used += link.size()
            while used > BLOCK_DATA:
                block += 1
                used -= BLOCK_DATA
    return block + 1


def topic_file(help_file, encode, context_hash):
    """|TOPIC, and each topic's offset in help_file.topics order."""
    topics_links = []
    for topic in help_file.topics:
        header = Link(0x02, bytes(28), encode(topic.title), starts_topic=True)  # filled in once placed
        links = [header] + [paragraph_link(p, encode, context_hash) for p in topic.paragraphs]
        topics_links.append(links)
    end = paragraph_record(0, b"", [(b"", bytes([0xFF]))])
    topics_links[-1].append(end)
    block_count = lay_out(topics_links)

    all_links = [link for links in topics_links for link in links]
    offsets = [links[0].block * TOPIC_OFFSET_BLOCK for links in topics_links]
    for number, links in enumerate(topics_links):
        header = links[0]
        following = topics_links[number + 1][0].position if number + 1 < len(topics_links) else NONE
        topic_size = sum(link.size() for link in links)
        header.data1 = (u32(topic_size) + u32(NONE) + u32(NONE) + u32(number) + u32(NONE)
                        + u32(links[1].position if len(links) > 1 else NONE) + u32(following))

    stream = bytearray()
    for index, link in enumerate(all_links):
        previous = all_links[index - 1].position if index > 0 else NONE
        following = all_links[index + 1].position if index + 1 < len(all_links) else NONE
        stream += (u32(link.size()) + u32(len(link.data2)) + u32(previous) + u32(following)
                   + u32(21 + len(link.data1)) + bytes([link.record_type]) + link.data1 + link.data2)

    # Cut the stream back into the blocks the layout chose.
    blocks = [bytearray() for _ in range(block_count)]
    cursor = 0
    for link in all_links:
        size = link.size()
        block = link.block
        offset = link.position - block * TOPIC_POS_BLOCK - TOPIC_BLOCK_HEADER
        piece = stream[cursor:cursor + size]
        cursor += size
        while piece:
            assert len(blocks[block]) == offset, "topic links out of place"
            room = BLOCK_DATA - offset
            blocks[block] += piece[:room]
            piece = piece[room:]
            block += 1
            offset = 0

    out = bytearray()
    for number, data in enumerate(blocks):
        before = [link for link in all_links if link.block < number]
        inside = [link for link in all_links if link.block == number]
        headers_before = [link for link in before if link.starts_topic]
        out += u32(before[-1].position if before else NONE)
        out += u32(inside[0].position if inside else NONE)
        out += u32(headers_before[-1].position if headers_before else NONE)
        packed = bytearray()
        for start in range(0, len(data), 8):
            packed += b"\0" + data[start:start + 8]
        assert len(packed) <= TOPIC_BLOCK - TOPIC_BLOCK_HEADER
        out += packed.ljust(TOPIC_BLOCK - TOPIC_BLOCK_HEADER, b"\0")
    return bytes(out), offsets


# ---- the other internal files ----------------------------------------------------

def system_file(title, contents_offset, encode):
    records = [(1, encode(title) + b"\0"), (3, u32(contents_offset))]
    header = u16(0x036C) + u16(21) + u16(1) + u32(0) + u16(4)
    return header + b"".join(u16(kind) + u16(len(data)) + data for kind, data in records)


def font_file():
    faces = []
    for face, *_ in FONTS:
        if face not in faces:
            faces.append(face)
    face_offset = 8
    descriptor_offset = face_offset + FACE_SIZE * len(faces)
    out = u16(len(faces)) + u16(len(FONTS)) + u16(face_offset) + u16(descriptor_offset)
    out += b"".join(face.encode("ascii").ljust(FACE_SIZE, b"\0") for face in faces)
    for face, half_points, bold, family, colour in FONTS:
        out += bytes([1 if bold else 0, half_points, family]) + u16(faces.index(face))
        out += bytes(colour) + bytes([255, 255, 255])
    return out


def signed(value):
    return struct.pack("<i", value)


def context_file(help_file, offsets, context_hash):
    pairs = sorted((context_hash(topic.context), offset)
                   for topic, offset in zip(help_file.topics, offsets))
    entries = [(signed(value) + u32(offset), signed(value)) for value, offset in pairs]
    return btree(entries, "L4", 0x800)[0]


def context_number_map(help_file, offsets):
    offset_of = {topic.context: offset for topic, offset in zip(help_file.topics, offsets)}
    pairs = [(number, offset_of[context]) for number, context in help_file.context_map]
    return u16(len(pairs)) + b"".join(signed(number) + u32(offset) for number, offset in pairs)


def keyword_files(help_file, offsets, encode):
    keywords = sorted(((keyword, offset) for topic, offset in zip(help_file.topics, offsets)
                       for keyword, _ in topic.keywords), key=lambda pair: pair[0].upper())
    data = b"".join(u32(offset) for _, offset in keywords)
    entries = []
    for number, (keyword, _) in enumerate(keywords):
        key = encode(keyword) + b"\0"
        entries.append((key + u16(1) + u32(4 * number), key))
    tree, leaves = btree(entries, "F24", 0x800)
    keyword_map = b""
    first = 0
    for page, leaf in enumerate(leaves):
        keyword_map += u32(first) + u16(page)
        first += len(leaf)
    return tree, data, keyword_map


def title_file(help_file, offsets, encode):
    entries = [(u32(offset) + encode(topic.title) + b"\0", u32(offset))
               for topic, offset in sorted(zip(help_file.topics, offsets), key=lambda pair: pair[1])]
    return btree(entries, "Lz", 0x800)[0]


# ---- the container -----------------------------------------------------------------

def internal(content):
    return u32(len(content) + 9) + u32(len(content)) + bytes([4]) + content


def help_file_bytes(help_file, encode, context_hash):
    topics, offsets = topic_file(help_file, encode, context_hash)
    keyword_tree, keyword_data, keyword_map = keyword_files(help_file, offsets, encode)
    files = {
        "|SYSTEM": system_file(help_file.title, offsets[0], encode),
        "|FONT": font_file(),
        "|TOPIC": topics,
        "|CONTEXT": context_file(help_file, offsets, context_hash),
        "|CTXOMAP": context_number_map(help_file, offsets),
        "|KWBTREE": keyword_tree,
        "|KWDATA": keyword_data,
        "|KWMAP": keyword_map,
        "|TTLBTREE": title_file(help_file, offsets, encode),
    }
    out = bytearray(16)
    places = {}
    for name in ("|SYSTEM", "|FONT", "|TOPIC", "|CONTEXT", "|CTXOMAP", "|KWBTREE", "|KWDATA", "|KWMAP",
                 "|TTLBTREE"):
        places[name] = len(out)
        out += internal(files[name])
    directory_entries = [(name.encode("ascii") + b"\0" + u32(places[name]), name.encode("ascii") + b"\0")
                         for name in sorted(places)]
    directory_start = len(out)
    out += internal(btree(directory_entries, "z4", 0x400, directory=True)[0])
    out[0:16] = u32(0x00035F3F) + u32(directory_start) + u32(NONE) + u32(len(out))
    return bytes(out)
