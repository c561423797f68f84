/*
 * Serves the platform calls on a command line: messages and progress go to stderr, questions are
 * answered from options_ without waiting for input, and product values live in the values_ map for
 * as long as the object does. The constructor installs the object as the platform and the
 * destructor puts the previous one back, so nested objects must end in reverse order. Progress
 * stays on an open line tracked by lastPercent_, which is why the methods that print other text
 * call endProgressLine first.
 */
#include "platform/console/console_platform.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#define SUBLIRA_ISATTY _isatty
#define SUBLIRA_FILENO _fileno
#else
#include <unistd.h>
#define SUBLIRA_ISATTY isatty
#define SUBLIRA_FILENO fileno
#endif

namespace {

bool stderrIsTerminal()
{
    return SUBLIRA_ISATTY(SUBLIRA_FILENO(stderr)) != 0;
}

const char* answerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    }
    // Reached only by a value outside the four listed.
    return "?";
}

}  // namespace

std::string consoleText(const std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "\r\n" and a lone "\r" both become one "\n", so "a\r\nb\rc" gives "a\nb\nc". Skipping
        // the "\n" of a pair prevents a doubled line break.
        if (text[i] == '\r') {
            plain.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            plain.push_back(text[i]);
        }
    }
    return plain;
}

std::string ConsolePlatform::shown(const std::string& text) const
{
    const std::string plain = consoleText(text);
    // The shownText hook, when set, receives the text with its line ends already converted.
    return options_.shownText ? options_.shownText(plain) : plain;
}

ConsolePlatform::ConsolePlatform(ConsoleOptions options) : options_(options), previous_(installPlatform(this)) {}

ConsolePlatform::~ConsolePlatform()
{
    installPlatform(previous_);
}

Answer ConsolePlatform::messageBox(WindowHandle, const std::string& text, const std::string& caption, Icon icon,
                                   Buttons buttons)
{
    endProgressLine();
    // Counted before the buttons are looked at, so errors that also ask a question are included.
    if (icon == Icon::Error) ++errorMessages_;
    const std::string subject = subject_.empty() ? std::string() : subject_ + ": ";
    std::fprintf(stderr, "%s%s: %s\n", subject.c_str(), shown(caption).c_str(), shown(text).c_str());
    // A box with only an OK button asks nothing, so it leaves questionDeclined_ alone.
    if (buttons == Buttons::Ok) return Answer::Ok;
    if (icon == Icon::Error) {
        // An error that offers to open the file in an editor: nothing on the
        // command line can open one, and --yes would not mend the file.
        std::fputs("(repair it in a text editor, then run the command again)\n", stderr);
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }

    // The agreeing and the refusing answer depend on the buttons: Yes and No for YesNo, otherwise
    // Ok and Cancel.
    const Answer yes = buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    const Answer no = buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    if (options_.answerYes) {
        std::fprintf(stderr, "(answered %s: --yes)\n", answerName(yes));
        return yes;
    }
    // Set only for questions that --yes would have answered differently; the error questions above
    // return before this.
    questionDeclined_ = true;
    std::fprintf(stderr, "(answered %s; run again with --yes to answer %s)\n", answerName(no), answerName(yes));
    return no;
}

void ConsolePlatform::notice(const std::string& text)
{
    endProgressLine();
    const std::string subject = subject_.empty() ? std::string() : subject_ + ": ";
    std::fprintf(stderr, "%s%s\n", subject.c_str(), shown(text).c_str());
}

void ConsolePlatform::beep()
{
    // Only for a terminal, so that a redirected stderr gets no control byte.
    if (stderrIsTerminal()) std::fputc('\a', stderr);
}

void ConsolePlatform::exitProcess(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    // std::exit does not destroy local objects, so a ConsolePlatform on the stack does not run its
    // destructor here.
    std::exit(code);
}

bool ConsolePlatform::productValueGet(const std::string& name, std::string& value, std::size_t byteLimit)
{
    const auto found = values_.find(name);
    // A value over the limit is not shortened: with a limit of 10, 11 bytes give an empty string.
    // The result is true even for a missing name, so the caller has to go by the empty value.
    value = found == values_.end() || found->second.size() > byteLimit ? std::string() : found->second;
    return true;
}

bool ConsolePlatform::productValueSet(const std::string& name, const std::string& value, std::size_t byteCount)
{
    // Cut to byteCount first, then at the first zero byte: the five bytes "ab\0cd" are stored as
    // "ab".
    std::string stored = value.substr(0, byteCount);
    const std::size_t zero = stored.find('\0');
    if (zero != std::string::npos) stored.resize(zero);
    values_[name] = stored;
    return true;
}

// The in-memory key holds a Unicode value as its UTF-8 bytes.
bool ConsolePlatform::productUnicodeValueGet(const std::string& name, std::string& utf8, std::size_t characterLimit)
{
    const auto found = values_.find(name);
    // A UTF-8 character takes at most 4 bytes, so a limit of 10 characters admits 40 bytes. This
    // bounds the size and does not count characters.
    utf8 = found == values_.end() || found->second.size() > 4 * characterLimit ? std::string() : found->second;
    return true;
}

bool ConsolePlatform::productUnicodeValueSet(const std::string& name, const std::string& utf8)
{
    // Shares the map with the byte values, so setting a name here replaces a byte value of the
    // same name. Zero bytes are kept.
    values_[name] = utf8;
    return true;
}

bool ConsolePlatform::productValueDelete(const std::string& name)
{
    // Erasing a name that is not there does nothing and still gives true.
    values_.erase(name);
    return true;
}

int ConsolePlatform::shellOpen(const std::string& file, const std::string& parameters)
{
    endProgressLine();
    std::fprintf(stderr, "(not opened from the command line: %s%s%s)\n", file.c_str(), parameters.empty() ? "" : " ",
                 parameters.c_str());
    return 0;
}

void ConsolePlatform::progressStart(const ProgressTexts&)
{
    lastPercent_ = -1;
}

void ConsolePlatform::progressSetPosition(int percent)
{
    // Repeated reports of the same percentage print nothing, so callers may report after each
    // record.
    if (!options_.showProgress || percent == lastPercent_) return;
    lastPercent_ = percent;
    // The carriage return goes back to the start of the line, and the fixed width lets "100%"
    // cover " 99%" completely.
    std::fprintf(stderr, "\r%3d%%", percent);
    std::fflush(stderr);
}

void ConsolePlatform::progressClose()
{
    endProgressLine();
}

void ConsolePlatform::endProgressLine()
{
    // The line feed is due only when a percentage was printed. The reset to -1 makes a second call
    // print nothing and lets the next report draw its percentage again after a message.
    if (options_.showProgress && lastPercent_ >= 0) std::fputc('\n', stderr);
    lastPercent_ = -1;
}
