/*
 * Reads two subtitle formats whose lines open with bracketed fields through one shared routine;
 * the handlers differ only in the pair they pass, braces or square brackets, and hand back
 * runReader's result unchanged.
 */
#include "formats/reader_rules.h"

namespace {

int readBracketed(const std::string& sourcePath, const std::string& standardPath, char open, char close)
{
    ReaderRules rules;
    rules.rule = singleLineRule(
        [open, close](const std::string& line, LineRecord& record) { bracketLine(line, open, close, record); });
    return runReader(rules, sourcePath, standardPath);
}

}  // namespace

int MicroDvdHandler::read(const std::string& sourcePath, const std::string& standardPath)
{
    return readBracketed(sourcePath, standardPath, '{', '}');
}

int Mpl2Handler::read(const std::string& sourcePath, const std::string& standardPath)
{
    return readBracketed(sourcePath, standardPath, '[', ']');
}
