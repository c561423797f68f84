// A reader of help files written apart from the compiler, for the tests:
// it follows the internal directory, unpacks |TOPIC (any LZ77, not only the
// literals the compiler writes) and reads the context and keyword trees, so a
// structure the compiler gets wrong shows here even where a viewer is lenient.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct HelpTopic {
    std::string title;
    std::uint32_t offset = 0;              // block * 0x8000 + characters before it
    std::vector<std::string> paragraphs;   // text of each display record
    std::vector<std::int32_t> jumpHashes;  // targets of the topic jumps
};

struct InternalFile {
    std::uint32_t reserved = 0;
    std::uint32_t used = 0;
    std::string content;
};

class HelpFileReader {
public:
    // Throws std::runtime_error naming what is broken.
    explicit HelpFileReader(std::string bytes);

    const std::map<std::string, InternalFile>& files() const { return files_; }
    const InternalFile& file(const std::string& name) const;

    int minorVersion() const { return minor_; }
    int flags() const { return flags_; }
    const std::string& title() const { return title_; }
    std::uint32_t contentsOffset() const { return contentsOffset_; }

    const std::vector<HelpTopic>& topics() const { return topics_; }
    const HelpTopic* topicAt(std::uint32_t offset) const;
    // |CONTEXT: hash -> topic offset.
    const std::map<std::int32_t, std::uint32_t>& contexts() const { return contexts_; }
    // |CTXOMAP: context number -> topic offset (empty when the file has no map).
    const std::map<std::int32_t, std::uint32_t>& contextNumbers() const { return contextNumbers_; }
    // |KWBTREE and |KWDATA: keyword -> topic offsets.
    const std::map<std::string, std::vector<std::uint32_t>>& keywords() const { return keywords_; }
    int keywordTreeLevels() const { return keywordLevels_; }

private:
    void readDirectory(std::uint32_t offset);
    void readSystem();
    void readTopics();
    void readContexts();
    void readContextNumbers();
    void readKeywords();

    std::string bytes_;
    std::map<std::string, InternalFile> files_;
    int minor_ = 0;
    int flags_ = 0;
    std::string title_;
    std::uint32_t contentsOffset_ = 0xFFFFFFFF;
    std::vector<HelpTopic> topics_;
    std::map<std::int32_t, std::uint32_t> contexts_;
    std::map<std::int32_t, std::uint32_t> contextNumbers_;
    std::map<std::string, std::vector<std::uint32_t>> keywords_;
    std::vector<std::string> keywordOrder_;
    int keywordLevels_ = 0;
};

// The viewer's hash of a context id.
std::int32_t helpContextHash(const std::string& context);
