#include "tests/doubles/fake_platform.h"

FakePlatform::FakePlatform() : previous_(installPlatform(this)) {}

FakePlatform::~FakePlatform()
{
    installPlatform(previous_);
}

std::vector<std::string> FakePlatform::messageTexts() const
{
    std::vector<std::string> texts;
    for (const RecordedMessage& m : messages) texts.push_back(m.text);
    return texts;
}

int FakePlatform::lastPosition() const
{
    for (auto it = progress.rbegin(); it != progress.rend(); ++it)
        if (it->what == "position") return it->value;
    // Reached when no position was recorded; a start event alone does not count as position 0.
    return -1;
}

std::string FakePlatform::lastStatus() const
{
    for (auto it = progress.rbegin(); it != progress.rend(); ++it)
        if (it->what == "status") return it->text;
    return std::string();
}

std::string FakePlatform::lastCaption() const
{
    for (auto it = progress.rbegin(); it != progress.rend(); ++it)
        if (it->what == "caption") return it->text;
    return std::string();
}

Answer FakePlatform::messageBox(WindowHandle ownerWindow, const std::string& text, const std::string& caption,
                                Icon icon, Buttons buttons)
{
    messages.push_back({ownerWindow, text, caption, icon, buttons});
    if (!answers.empty()) {
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
}

bool FakePlatform::productValueGet(const std::string& name, std::string& value, std::size_t byteLimit)
{
    if (!keyExists) return false;
    auto it = values.find(name);
    value = it == values.end() ? std::string() : it->second;
    // The registry's rule: a value longer than the reader's buffer reads as empty.
    if (value.size() > byteLimit) value.clear();
    const std::size_t zero = value.find('\0');
    if (zero != std::string::npos) value.resize(zero);
    return true;
}

bool FakePlatform::productValueSet(const std::string& name, const std::string& value, std::size_t byteCount)
{
    if (!keyExists) return false;
    std::string stored = value.substr(0, byteCount);
    stored.resize(byteCount, '\0');
    values[name] = stored;
    storedBytes[name] = byteCount;
    return true;
}

bool FakePlatform::productUnicodeValueGet(const std::string& name, std::string& utf8, std::size_t characterLimit)
{
    if (!keyExists) return false;
    const auto it = values.find(name);
    utf8 = it == values.end() ? std::string() : it->second;
    std::size_t characters = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    if (characters > characterLimit) utf8.clear();
    return true;
}

bool FakePlatform::productUnicodeValueSet(const std::string& name, const std::string& utf8)
{
    if (!keyExists) return false;
    values[name] = utf8;
    unicodeValues[name] = true;
    return true;
}

bool FakePlatform::productValueDelete(const std::string& name)
{
    if (!keyExists) return false;
    // Deleting an absent name succeeds too, and storedBytes keeps the count of the last store.
    values.erase(name);
    return true;
}

std::string FakePlatform::userShellFolder(const std::string& name)
{
    auto it = shellFolders.find(name);
    return it == shellFolders.end() ? std::string() : it->second;
}

int FakePlatform::shellOpen(const std::string& file, const std::string& parameters)
{
    shellOpens.emplace_back(file, parameters);
    if (shellOpenResults.empty()) return shellOpenResult;
    const int result = shellOpenResults.front();
    shellOpenResults.pop_front();
    return result;
}

bool FakePlatform::fileDialog(const FileDialogRequest& request, std::string& path, std::string& title)
{
    fileDialogs.push_back(request);
    if (pickedFiles.empty()) return false;
    path = pickedFiles.front();
    pickedFiles.pop_front();
    const std::size_t slash = path.find_last_of("\\/");
    title = slash == std::string::npos ? path : path.substr(slash + 1);
    return true;
}

void FakePlatform::progressStart(const ProgressTexts& texts)
{
    progressHandle = openProgressHandle();
    progress.push_back({"start", texts.caption, 0});
}

void FakePlatform::progressSetPosition(int percent)
{
    progress.push_back({"position", "", percent});
}

void FakePlatform::progressSetStatus(const std::string& text)
{
    progress.push_back({"status", text, 0});
}

void FakePlatform::progressSetCaption(const std::string& text)
{
    progress.push_back({"caption", text, 0});
}

void FakePlatform::progressSetBarTitle(const std::string& text)
{
    progress.push_back({"bar title", text, 0});
}

void FakePlatform::progressEnableOk(bool enabled)
{
    progress.push_back({"ok", "", enabled ? 1 : 0});
}

void FakePlatform::progressClose()
{
    progress.push_back({"close", "", 0});
    progressHandle = nullptr;
}
