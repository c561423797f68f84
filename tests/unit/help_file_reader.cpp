/*
 * Reads a whole Windows help file from memory into topics, contexts and keywords, and throws at
 * the first structure that does not agree with itself. The constructor runs the steps in a fixed
 * order: the directory fills files_, from which the later steps take their internal files, and
 * |SYSTEM gives the version and flags that readTopics needs. Directory, contexts and keywords
 * share the B+ tree helpers, which walk the leaves in order and can also search from the root as a
 * viewer would. Topic text is unpacked block by block and then followed link by link.
 */
#include "tests/unit/help_file_reader.h"

#include <cctype>
#include <cstring>
#include <functional>

namespace {

// Being [[noreturn]], it lets callers use it as a plain guard: the code after a check can rely on
// the condition that was checked.
[[noreturn]] void broken(const std::string& what)
{
    throw std::runtime_error("help file: " + what);
}

// Low byte first, so the bytes 3F 5F give 0x5F3F. The casts matter because plain char may be
// signed, and a byte such as 0xFF would then fill the upper bits of the result.
std::uint32_t u16At(const std::string& bytes, std::size_t at)
{
    if (at + 2 > bytes.size()) broken("read past the end at " + std::to_string(at));
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

std::uint32_t u32At(const std::string& bytes, std::size_t at)
{
    // Both halves go through u16At, so all four bytes are checked against the end.
    return u16At(bytes, at) | u16At(bytes, at + 2) << 16;
}

std::string stringAt(const std::string& bytes, std::size_t at)
{
    // A start past the end also finds nothing, so a bad offset ends in the same error as a missing
    // zero byte.
    const std::size_t end = bytes.find('\0', at);
    if (end == std::string::npos) broken("string without its end at " + std::to_string(at));
    return bytes.substr(at, end - at);
}

int compareNames(const std::string& a, const std::string& b)
{
    // Plain byte order, in which upper and lower case differ and "|" comes after the letters.
    return a.compare(b);
}

// Orders without regard to case, a shorter keyword before a longer one that begins with it. Two
// keywords that differ only in case compare as equal, which the strict order check in readKeywords
// then rejects.
int compareKeywords(const std::string& a, const std::string& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int x = std::toupper(static_cast<unsigned char>(a[i]));
        const int y = std::toupper(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// ---- B+ trees ----------------------------------------------------------------

struct BTree {
    // Not owned: the content given to openTree must outlive the tree.
    const std::string* data = nullptr;
    std::size_t pageSize = 0;
    int root = 0;
    // Counts the leaf level too, so 1 means that the root is itself a leaf and the descents below
    // take no step.
    int levels = 0;
    int pages = 0;
    std::uint32_t entries = 0;

    // Gives the offset of a page within the content. Pages follow a 38-byte header, so with pages
    // of 1024 bytes page 2 starts at 38 + 2048 = 2086. Page numbers read from the file pass
    // through here, so a wrong one is caught before it is used.
    std::size_t page(int number) const
    {
        if (number < 0 || number >= pages) broken("B+ tree page " + std::to_string(number) + " out of range");
        return 38 + static_cast<std::size_t>(number) * pageSize;
    }
};

BTree openTree(const std::string& content, const std::string& what)
{
    if (u16At(content, 0) != 0x293B) broken(what + ": no B+ tree magic");
    BTree tree;
    tree.data = &content;
    tree.pageSize = u16At(content, 4);
    tree.root = static_cast<int>(u16At(content, 26));
    tree.pages = static_cast<int>(u16At(content, 30));
    tree.levels = static_cast<int>(u16At(content, 32));
    tree.entries = u32At(content, 34);
    if (u16At(content, 28) != 0xFFFF) broken(what + ": B+ tree header field -1 missing");
    // Checked once for the whole tree, so page() only has to check the number to know that the
    // page lies within the content.
    if (38 + tree.pages * tree.pageSize > content.size()) broken(what + ": B+ tree pages past its end");
    if (tree.levels < 1) broken(what + ": B+ tree without levels");
    return tree;
}

// Calls `entry(at)` for every leaf entry in order; `entry` returns its size.
void forEachLeafEntry(const BTree& tree, const std::string& what, const std::function<std::size_t(std::size_t)>& entry)
{
    // Goes down through the first child of each index page, at offset 4, to the leftmost leaf.
    // From there the next links lead through the leaves in key order.
    int number = tree.root;
    for (int level = 1; level < tree.levels; ++level)
        number = static_cast<int>(u16At(*tree.data, tree.page(number) + 4));
    std::uint32_t seen = 0;
    // 0xFFFF stands for no page in both directions: as the back link of the first leaf and as the
    // next link of the last.
    int previous = 0xFFFF;
    for (int guard = 0; number != 0xFFFF; ++guard) {
        // Each leaf should come up once, so more steps than there are pages means that the links
        // loop.
        if (guard > tree.pages) broken(what + ": leaf pages in a circle");
        const std::size_t page = tree.page(number);
        if (static_cast<int>(u16At(*tree.data, page + 4)) != previous) broken(what + ": leaf page back link wrong");
        const int count = static_cast<int>(u16At(*tree.data, page + 2));
        // A leaf starts with four 16-bit numbers: free bytes, entry count, previous page and next
        // page. An index page has no next link, so its entries start two bytes earlier.
        std::size_t at = page + 8;
        // The callback knows the layout of its entries; the size it returns is the only thing that
        // moves the walk on, so a wrong one misplaces the entries after it.
        for (int i = 0; i < count; ++i) at += entry(at);
        // Has to come before the free-byte check, whose unsigned subtraction would wrap if the
        // entries ran past the page.
        if (at > page + tree.pageSize) broken(what + ": leaf entries past their page");
        if (u16At(*tree.data, page) != page + tree.pageSize - at) broken(what + ": free-byte count of a leaf wrong");
        seen += count;
        previous = number;
        number = static_cast<int>(u16At(*tree.data, page + 6));
    }
    if (seen != tree.entries)
        broken(what + ": " + std::to_string(seen) + " leaf entries, header says " + std::to_string(tree.entries));
}

// The leaf page the index pages lead to for a string key, as a viewer searches.
int leafFor(const BTree& tree, const std::string& key, int (*compare)(const std::string&, const std::string&))
{
    int number = tree.root;
    for (int level = 1; level < tree.levels; ++level) {
        const std::size_t page = tree.page(number);
        const int count = static_cast<int>(u16At(*tree.data, page + 2));
        // An index page holds one child more than it has names. This first one covers the keys
        // before the first name, and each name is followed by the child for keys from that name
        // on.
        int child = static_cast<int>(u16At(*tree.data, page + 4));
        std::size_t at = page + 6;
        for (int i = 0; i < count; ++i) {
            const std::string name = stringAt(*tree.data, at);
            at += name.size() + 1;
            const int next = static_cast<int>(u16At(*tree.data, at));
            at += 2;
            // Strictly greater, so a key equal to a name goes to the child after it. With the
            // names G and M, the key M passes both and takes the last child, while H stops at M
            // and keeps the child after G. The comparison must be the one the tree is sorted by.
            if (compare(name, key) > 0) break;
            child = next;
        }
        number = child;
    }
    return number;
}

// Whether the leaf page holds the string key as the first field of an entry.
bool leafHolds(const BTree& tree, int number, const std::string& key, std::size_t tail)
{
    const std::size_t page = tree.page(number);
    const int count = static_cast<int>(u16At(*tree.data, page + 2));
    std::size_t at = page + 8;
    for (int i = 0; i < count; ++i) {
        const std::string name = stringAt(*tree.data, at);
        // An exact match, case included, even where the search down the index ignored case.
        if (name == key) return true;
        // tail is the number of bytes after the name's zero byte: 4 for a directory entry, 6 for a
        // keyword entry.
        at += name.size() + 1 + tail;
    }
    return false;
}

// ---- compressed numbers and LZ77 -------------------------------------------------

struct Cursor {
    // Refers to the caller's string without copying it, so the string must outlive the cursor.
    const std::string& bytes;
    std::size_t at;
    std::size_t end;

    // The wider reads all go through this one, so its check against the end covers them as well.
    unsigned byte()
    {
        if (at >= end) broken("paragraph data ends early");
        return static_cast<unsigned char>(bytes[at++]);
    }
    std::uint32_t word()
    {
        // The low part is read in a statement of its own because C++ does not fix which side of
        // "|" is evaluated first, and the two reads must follow the order of the bytes.
        const std::uint32_t low = byte();
        return low | byte() << 8;
    }
    std::uint32_t dword()
    {
        const std::uint32_t low = word();
        return low | word() << 16;
    }
    // The lowest bit tells the size: clear for two bytes, set for four. It is shifted out and an
    // offset is taken away so that negative values fit. The word 0x8002 gives 0x4001 - 0x4000 = 1.
    long compressedLong()
    {
        const std::uint32_t low = word();
        if (low & 1) return static_cast<long>((low | word() << 16) >> 1) - 0x40000000L;
        return static_cast<long>(low >> 1) - 0x4000;
    }
    // One byte when the lowest bit is clear, two when it is set, with no offset: 0x0A is 5, and
    // the bytes 91 01 are 0x0191 >> 1 = 200.
    unsigned compressedUnsignedShort()
    {
        const unsigned low = byte();
        return (low & 1) ? (low | byte() << 8) >> 1 : low >> 1;
    }
    // Sized like the unsigned form but with an offset, so a single byte covers -64 to 63: 0x80 is
    // 0 and 0x82 is 1.
    int compressedShort()
    {
        const unsigned low = byte();
        if (low & 1) return static_cast<int>((low | byte() << 8) >> 1) - 0x4000;
        return static_cast<int>(low >> 1) - 0x40;
    }
};

// Each flag byte describes up to eight items, lowest bit first: a set bit is a two-byte reference
// back into the output, a clear one a byte to copy. The input may end before all eight bits are
// used, so the inner loop checks for the end as well.
std::string unpackLz77(const std::string& packed)
{
    std::string out;
    std::size_t at = 0;
    while (at < packed.size()) {
        const unsigned flags = static_cast<unsigned char>(packed[at++]);
        for (int bit = 0; bit < 8 && at < packed.size(); ++bit) {
            if (flags & (1u << bit)) {
                const std::uint32_t code = u16At(packed, at);
                at += 2;
                // The low 12 bits hold the distance less 1 and the high 4 the length less 3, so
                // 0x2004 means 5 bytes from 5 back. The ranges are 1 to 4096 and 3 to 18.
                const std::size_t distance = (code & 0xFFF) + 1;
                const std::size_t length = (code >> 12) + 3;
                if (distance > out.size()) broken("LZ77 reference before the start of a block");
                // Copies one byte at a time because a reference may overlap what it is writing:
                // distance 1 and length 3 after "a" gives "aaaa".
                for (std::size_t i = 0; i < length; ++i) out += out[out.size() - distance];
            } else {
                out += packed[at++];
            }
        }
    }
    return out;
}

// Reads the paragraph info and formatting commands of a display record,
// appending its text and its jump targets.
void readDisplayRecord(const std::string& data1, const std::string& data2, HelpTopic& topic)
{
    Cursor format{data1, 0, data1.size()};
    format.compressedLong();           // topic size
    format.compressedUnsignedShort();  // topic length
    format.byte();
    format.byte();
    format.word();
    // Each bit announces an optional field. The values are not kept, but each field must still be
    // read, or the commands after them would start at the wrong byte.
    const std::uint32_t bits = format.word();
    if (bits & 0x0001) format.compressedLong();
    for (std::uint32_t flag : {0x0002u, 0x0004u, 0x0008u, 0x0010u, 0x0020u, 0x0040u})
        if (bits & flag) format.compressedShort();
    if (bits & 0x0100) {
        format.byte();
        format.word();
    }
    if (bits & 0x0200) {
        const int tabs = format.compressedShort();
        // A tab stop with bit 0x4000 set is followed by a second number that belongs to it and
        // does not count as another stop.
        for (int i = 0; i < tabs; ++i)
            if (format.compressedUnsignedShort() & 0x4000) format.compressedUnsignedShort();
    }
    std::string text;
    std::size_t textAt = 0;
    // Text and commands lie in two separate streams that advance together: one zero-ended string
    // from data2, then one command from data1, until 0xFF. Commands that follow each other
    // directly have empty strings between them.
    for (;;) {
        const std::size_t end = data2.find('\0', textAt);
        if (end == std::string::npos) broken("display record text without its end in '" + topic.title + "'");
        text += data2.substr(textAt, end - textAt);
        textAt = end + 1;
        const unsigned command = format.byte();
        if (command == 0xFF) break;
        switch (command) {
        case 0x80: format.word(); break;
        case 0x81:
        case 0x82: text += '\n'; break;
        case 0x83: text += '\t'; break;
        case 0x89: break;
        case 0xE2:
        case 0xE3:
        case 0xE6:
        // The four bytes after these commands are the hash of the target context, in the signed
        // form that helpContextHash returns. Targets stay in text order, and repeated ones are
        // kept.
        case 0xE7: topic.jumpHashes.push_back(static_cast<std::int32_t>(format.dword())); break;
        // An unknown command cannot be skipped, since the number of bytes that belong to it is not
        // known either.
        default: broken("unknown formatting command " + std::to_string(command) + " in '" + topic.title + "'");
        }
    }
    // Both streams must be used up exactly. A field read at the wrong size would mostly show up
    // here or in the check below.
    if (format.at != data1.size()) broken("paragraph info longer than its commands in '" + topic.title + "'");
    if (textAt != data2.size()) broken("text left after the end of formatting in '" + topic.title + "'");
    while (!text.empty() && text.back() == '\n') text.pop_back();
    topic.paragraphs.push_back(text);
}

}  // namespace

// Treats the name as a number in base 43: "A1" gives 17 × 43 + 1 = 732. Upper and lower case hash
// alike, and a character outside the cases below counts as 0. The sum is unsigned so that long
// names wrap in a defined way, and the result is signed because |CONTEXT is sorted by signed
// value.
std::int32_t helpContextHash(const std::string& context)
{
    std::uint32_t hash = 0;
    for (unsigned char c : context) {
        unsigned code = 0;
        if (std::isalpha(c))
            code = std::toupper(c) - 'A' + 17;
        else if (c >= '1' && c <= '9')
            code = c - '0';
        else if (c == '0')
            code = 10;
        else if (c == '.')
            code = 12;
        else if (c == '_')
            code = 13;
        hash = hash * 43 + code;
    }
    return static_cast<std::int32_t>(hash);
}

HelpFileReader::HelpFileReader(std::string bytes) : bytes_(std::move(bytes))
{
    if (u32At(bytes_, 0) != 0x00035F3F) broken("no help file magic");
    // Catches a file that was cut short or has bytes added before offsets are followed into it.
    if (u32At(bytes_, 12) != bytes_.size()) broken("the header's file size is not the file's");
    if (u32At(bytes_, 8) != 0xFFFFFFFF) broken("a free list this reader does not expect");
    readDirectory(u32At(bytes_, 4));
    readSystem();
    readTopics();
    readContexts();
    readContextNumbers();
    readKeywords();
}

// Throws for a missing name, so callers need no check. The reference points into files_ and lasts
// as long as its entry there.
const InternalFile& HelpFileReader::file(const std::string& name) const
{
    const auto found = files_.find(name);
    if (found == files_.end()) broken("no internal file " + name);
    return found->second;
}

// Finds a topic only by the exact offset of its start; an offset further inside one gives null.
// The pointer belongs to the reader.
const HelpTopic* HelpFileReader::topicAt(std::uint32_t offset) const
{
    for (const HelpTopic& topic : topics_)
        if (topic.offset == offset) return &topic;
    return nullptr;
}

void HelpFileReader::readDirectory(std::uint32_t offset)
{
    const std::uint32_t used = u32At(bytes_, offset + 4);
    // An internal file starts with 9 bytes: reserved size, used size and one flag byte. The tree
    // below points into this local copy, so it must not be used after the function returns.
    const std::string directory = bytes_.substr(offset + 9, used);
    const BTree tree = openTree(directory, "directory");
    if ((u16At(directory, 2) & 0x0400) == 0) broken("directory flag missing");
    std::string previous;
    forEachLeafEntry(tree, "directory", [&](std::size_t at) {
        const std::string name = stringAt(directory, at);
        // Equal names fail too, so a name cannot stand in the directory twice.
        if (!previous.empty() && compareNames(previous, name) >= 0) broken("directory not in order at " + name);
        previous = name;
        const std::uint32_t place = u32At(directory, at + name.size() + 1);
        InternalFile file;
        file.reserved = u32At(bytes_, place);
        file.used = u32At(bytes_, place + 4);
        // The reserved space includes the 9-byte header, so a file using 100 bytes needs at least
        // 109.
        if (file.reserved < file.used + 9) broken(name + ": reserved space smaller than the file");
        if (place + file.reserved > bytes_.size()) broken(name + ": past the end of the help file");
        file.content = bytes_.substr(place + 9, file.used);
        files_[name] = file;
        // The name, its zero byte and a four-byte offset.
        return name.size() + 5;
    });
    // The walk over the leaves uses only the first child of each index page, so a wrong entry
    // further along would pass it. Searching for each name from the root tests those as well.
    for (const auto& [name, file] : files_)
        if (!leafHolds(tree, leafFor(tree, name, compareNames), name, 4))
            broken("directory index does not lead to " + name);
}

void HelpFileReader::readSystem()
{
    const std::string& system = file("|SYSTEM").content;
    if (u16At(system, 0) != 0x036C || u16At(system, 4) != 1) broken("|SYSTEM: wrong magic or major version");
    minor_ = static_cast<int>(u16At(system, 2));
    flags_ = static_cast<int>(u16At(system, 10));
    // Records follow the 12-byte header as type, size and data. Types not used here are stepped
    // over by their size.
    for (std::size_t at = 12; at < system.size();) {
        const std::uint32_t type = u16At(system, at);
        const std::uint32_t size = u16At(system, at + 2);
        if (at + 4 + size > system.size()) broken("|SYSTEM: record past the end");
        if (type == 1) title_ = stringAt(system, at + 4);
        if (type == 3) contentsOffset_ = u32At(system, at + 4);
        at += 4 + size;
    }
}

void HelpFileReader::readTopics()
{
    if (minor_ <= 16 || (flags_ != 4 && flags_ != 8)) broken("not an LZ77 version 3.1 help file");
    // Needs flags_ from readSystem. This is the packed size of a block in the file; unpacked, a
    // block may hold up to 16 KiB.
    const std::size_t blockSize = flags_ == 4 ? 4096 : 2048;
    const std::string& topic = file("|TOPIC").content;
    std::vector<std::string> blocks;
    std::vector<std::uint32_t> firstLinks;
    for (std::size_t at = 0; at < topic.size(); at += blockSize) {
        firstLinks.push_back(u32At(topic, at + 4));
        // Each block is unpacked by itself after its 12-byte header, so a reference cannot reach
        // back into the block before.
        blocks.push_back(unpackLz77(topic.substr(at + 12, blockSize - 12)));
        if (blocks.back().size() > 0x4000) broken("a topic block unpacks to more than 16 KiB");
    }
    // The bytes of one link from its position on, across blocks when it goes on.
    auto linkBytes = [&](std::uint32_t position, std::size_t length) {
        // Positions count unpacked bytes at 0x4000 a block and start at 12, as if the first header
        // were included. Position 12 is the start of block 0, and 12 + 0x4000 + 5 is byte 5 of
        // block 1.
        std::size_t block = (position - 12) / 0x4000;
        std::size_t offset = (position - 12) % 0x4000;
        std::string out;
        while (out.size() < length) {
            if (block >= blocks.size() || offset > blocks[block].size()) broken("a topic link past |TOPIC");
            // Takes at most what is left of this block; a link that goes on continues at the start
            // of the next one.
            out += blocks[block].substr(offset, length - out.size());
            ++block;
            offset = 0;
        }
        return out;
    };

    std::uint32_t position = 12;
    std::uint32_t previous = 0xFFFFFFFF;
    std::size_t characterBlock = 0;
    std::uint32_t characters = 0;
    std::size_t lastBlockSeen = static_cast<std::size_t>(-1);
    for (int guard = 0; position != 0xFFFFFFFF; ++guard) {
        if (guard > 100000) broken("topic links in a circle");
        const std::size_t block = (position - 12) / 0x4000;
        if (block != lastBlockSeen) {
            // Checked once for each block, at the first link that starts in it: the block's own
            // header must name that same position.
            if (firstLinks.at(block) != position) broken("block " + std::to_string(block) + ": first link wrong");
            lastBlockSeen = block;
        }
        // A link starts with 21 bytes: total size, length of the second part, previous link, next
        // link, length of the first part with these 21 bytes included, and the type.
        const std::string head = linkBytes(position, 21);
        const std::uint32_t size = u32At(head, 0);
        const std::uint32_t length2 = u32At(head, 4);
        const std::uint32_t data1Length = u32At(head, 16);
        if (u32At(head, 8) != previous) broken("a topic link's back link is wrong");
        // The first two tests must come first: they keep the subtraction here and the one that
        // cuts out data1 below from wrapping.
        if (data1Length < 21 || size < data1Length || size - data1Length != length2)
            broken("topic link sizes do not agree");
        const std::string link = linkBytes(position, size);
        const std::string data1 = link.substr(21, data1Length - 21);
        const std::string data2 = link.substr(data1Length);
        // Topic offsets count characters from the start of a block, so the count begins again
        // whenever a link starts in a new one.
        if (block != characterBlock) {
            characterBlock = block;
            characters = 0;
        }
        const unsigned type = static_cast<unsigned char>(head[20]);
        if (type == 0x02) {
            HelpTopic next;
            next.title = data2.substr(0, data2.find('\0'));
            // A topic offset is the block number times 0x8000 plus the characters before the topic
            // in that block: block 2 after 300 characters gives 65536 + 300 = 65836. Context and
            // keyword entries can be looked up with topicAt by this number.
            next.offset = static_cast<std::uint32_t>(block * 0x8000 + characters);
            topics_.push_back(next);
        } else if (type == 0x20) {
            if (topics_.empty()) broken("a display record before the first topic");
            Cursor info{data1, 0, data1.size()};
            info.compressedLong();
            // Only display records add to the count. Their length is the second packed number, so
            // the first has to be read past; readDisplayRecord starts again at the beginning of
            // data1.
            characters += info.compressedUnsignedShort();
            readDisplayRecord(data1, data2, topics_.back());
        } else {
            broken("topic link of unknown type " + std::to_string(type));
        }
        previous = position;
        position = u32At(head, 12);
    }
}

void HelpFileReader::readContexts()
{
    const std::string& content = file("|CONTEXT").content;
    const BTree tree = openTree(content, "|CONTEXT");
    bool first = true;
    std::int32_t last = 0;
    forEachLeafEntry(tree, "|CONTEXT", [&](std::size_t at) {
        const auto hash = static_cast<std::int32_t>(u32At(content, at));
        // The order is that of signed numbers, so hashes with the top bit set come first. The
        // separate flag is needed because a first hash of 0 or below is valid and no starting
        // value of last would suit them all.
        if (!first && hash <= last) broken("|CONTEXT not in order of hash");
        first = false;
        last = hash;
        contexts_[hash] = u32At(content, at + 4);
        return std::size_t{8};
    });
}

void HelpFileReader::readContextNumbers()
{
    const auto found = files_.find("|CTXOMAP");
    // This internal file may be absent, which leaves contextNumbers_ empty, so the look-up avoids
    // file() and its exception.
    if (found == files_.end()) return;
    const std::string& content = found->second.content;
    const std::uint32_t count = u16At(content, 0);
    if (content.size() != 2 + 8 * static_cast<std::size_t>(count)) broken("|CTXOMAP size does not match its count");
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto number = static_cast<std::int32_t>(u32At(content, 2 + 8 * i));
        // emplace keeps the first entry and reports false for a repeated number, which is how a
        // duplicate is noticed.
        if (!contextNumbers_.emplace(number, u32At(content, 6 + 8 * i)).second)
            broken("|CTXOMAP holds number " + std::to_string(number) + " twice");
    }
}

void HelpFileReader::readKeywords()
{
    const std::string& tree = file("|KWBTREE").content;
    const std::string& data = file("|KWDATA").content;
    const BTree keywordTree = openTree(tree, "|KWBTREE");
    keywordLevels_ = keywordTree.levels;
    forEachLeafEntry(keywordTree, "|KWBTREE", [&](std::size_t at) {
        const std::string keyword = stringAt(tree, at);
        const std::uint32_t count = u16At(tree, at + keyword.size() + 1);
        const std::uint32_t offset = u32At(tree, at + keyword.size() + 3);
        // The entry holds a count and the place of that many four-byte topic offsets in |KWDATA.
        // Testing the whole run here gives an error that names the keyword.
        if (offset + 4 * count > data.size()) broken("|KWDATA too short for '" + keyword + "'");
        if (!keywordOrder_.empty() && compareKeywords(keywordOrder_.back(), keyword) >= 0)
            broken("|KWBTREE not in order at '" + keyword + "'");
        keywordOrder_.push_back(keyword);
        for (std::uint32_t i = 0; i < count; ++i) keywords_[keyword].push_back(u32At(data, offset + 4 * i));
        // The keyword, its zero byte, a two-byte count and a four-byte offset.
        return keyword.size() + 7;
    });
    // As with the directory, each keyword must also be found from the root, here with the order
    // that ignores case.
    for (const std::string& keyword : keywordOrder_)
        if (!leafHolds(keywordTree, leafFor(keywordTree, keyword, compareKeywords), keyword, 6))
            broken("|KWBTREE index does not lead to '" + keyword + "'");
}
