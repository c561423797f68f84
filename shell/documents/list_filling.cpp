#include "shell/documents/list_filling.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/encoded_files.h"
#include "formats/standard_file.h"
#include "platform/platform.h"

namespace {

// What a line keeps beyond its shown part: the two characters that go.
constexpr std::size_t kLineEndCharacters = 2;

std::string listWorkCopyPath()
{
    return appState().outputPath + "_ZAPELNIJ_";
}

// Collects one line's first bytes and its full length in characters (a
// UTF-8 letter may take four bytes).
class ListLine {
public:
    explicit ListLine(bool utf8) : utf8_(utf8) {}

    void add(char byte)
    {
        const bool startsCharacter = !utf8_ || (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        if (startsCharacter) ++length_;
        if (kept_.size() < kKeptBytes) kept_.push_back(byte);
    }
    std::string shown() const
    {
        const std::size_t without = length_ > kLineEndCharacters ? length_ - kLineEndCharacters : 0;
        const std::size_t characters = without < kListLineCharacters ? without : kListLineCharacters;
        return kept_.substr(0, bytesOf(characters));
    }
    void clear()
    {
        kept_.clear();
        length_ = 0;
    }

private:
    static constexpr std::size_t kKeptBytes = 4 * (kListLineCharacters + kLineEndCharacters);

    // The bytes of the first `characters` characters kept.
    std::size_t bytesOf(std::size_t characters) const
    {
        if (!utf8_) return characters;
        std::size_t at = 0;
        for (std::size_t seen = 0; at < kept_.size(); ++at) {
            if ((static_cast<unsigned char>(kept_[at]) & 0xC0) == 0x80) continue;
            if (seen++ == characters) break;
        }
        return at;
    }

    bool utf8_;
    std::string kept_;
    std::size_t length_ = 0;
};

}  // namespace

ListedLines fillListFromFile(const std::string& path)
{
    const std::string copy = listWorkCopyPath();
    removeFile(copy);
    FileEncoding encoding;
    if (copyAsHeldText(path, copy, &encoding)) ensureFinalLineEnd(copy);

    ListedLines listed;
    listed.utf8 = encoding.isUnicode();
    std::vector<std::string>& lines = listed.lines;
    File file(copy, "rb");
    if (!file) {
        showTextMessage(appState().frame, kTextAccessProblem, kTextWarningCaption, Icon::Error, Buttons::Ok);
        removeFile(copy);
        return listed;
    }
    ListLine line(listed.utf8);
    char buffer[65536];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        for (std::size_t i = 0; i < count; ++i) {
            line.add(buffer[i]);
            if (buffer[i] != '\n') continue;
            lines.push_back(line.shown());
            line.clear();
        }
    }
    file.close();
    removeFile(copy);
    return listed;
}
