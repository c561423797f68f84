/*
 * Reads clock lines with one- or two-digit hours through one shared routine, which gives runReader
 * a single-line rule built on clockLine.
 */
#include "formats/reader_rules.h"

namespace {

int readClock(const std::string& sourcePath, const std::string& standardPath, int hourDigits)
{
    ReaderRules rules;
    // Captured by value, so the rule keeps its own digit count.
    rules.rule = singleLineRule(
        [hourDigits](const std::string& line, LineRecord& record) { clockLine(line, hourDigits, record); });
    return runReader(rules, sourcePath, standardPath);
}

}  // namespace

int Clock2Handler::read(const std::string& sourcePath, const std::string& standardPath)
{
    return readClock(sourcePath, standardPath, 2);
}

int Clock1Handler::read(const std::string& sourcePath, const std::string& standardPath)
{
    return readClock(sourcePath, standardPath, 1);
}
