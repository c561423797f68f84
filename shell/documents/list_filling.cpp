/*
 * Turns a file into the strings a document window lists, by scanning a temporary copy in blocks. A
 * line is emitted only at '\n', which is why the copy gets its final line end before the scan. One
 * ListLine gathers the bytes and is emptied after each line.
 */
#include "shell/documents/list_filling.h"

#include <cstdio>

#include "formats/standard_file.h"
#include "platform/platform.h"
#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"

namespace {

// What a line keeps beyond its shown part: the two characters that go.
constexpr std::size_t kLineEndCharacters = 2;

std::string listWorkCopyPath()
{
    return appState().outputPath + "_ZAPELNIJ_";
}

// Collects one line's first bytes and its full length.
class ListLine {
public:
    void add(char byte)
    {
        // At most 202 bytes are kept, while length_ counts on, so shown() knows where the line
        // really ended.
        if (kept_.size() < kListLineCharacters + kLineEndCharacters) kept_.push_back(byte);
        ++length_;
    }
    std::string shown() const
    {
        // "ab\r\n" has length 4 and shows 2 characters; a lone "\n" shows an empty line.
        const std::size_t without = length_ > kLineEndCharacters ? length_ - kLineEndCharacters : 0;
        return kept_.substr(0, without < kListLineCharacters ? without : kListLineCharacters);
    }
    void clear()
    {
        kept_.clear();
        length_ = 0;
    }

private:
    std::string kept_;
    std::size_t length_ = 0;
};

}  // namespace

std::vector<std::string> fillListFromFile(const std::string& path)
{
    const std::string copy = listWorkCopyPath();
    // A leftover copy must go first, or its old lines could be listed when copying fails.
    removeFile(copy);
    if (copyFileOver(path, copy)) ensureFinalLineEnd(copy);

    std::vector<std::string> lines;
    File file(copy, "rb");
    if (!file) {
        showTextMessage(appState().frame, kTextAccessProblem, kTextWarningCaption,
                        Icon::Error, Buttons::Ok);
        removeFile(copy);
        return lines;
    }
    ListLine line;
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
    return lines;
}
