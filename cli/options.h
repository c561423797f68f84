// Command-line parsing of sublira-cli: positional arguments, options that
// take a value (repeatable) and switches, checked against what a command
// accepts.
#pragma once

#include <map>
#include <string>
#include <vector>

struct OptionRule {
    const char* name;  // "--to", "-o"
    bool takesValue;
};

class ParsedOptions {
public:
    bool has(const std::string& name) const;
    // The last value given for `name`, `fallback` when absent.
    std::string value(const std::string& name, const std::string& fallback = std::string()) const;
    // Every value given for `name`, in order.
    const std::vector<std::string>& values(const std::string& name) const;
    const std::vector<std::string>& positional() const { return positional_; }

    void addPositional(const std::string& argument) { positional_.push_back(argument); }
    void addValue(const std::string& name, const std::string& value) { values_[name].push_back(value); }
    void addSwitch(const std::string& name) { switches_[name] = true; }

private:
    std::vector<std::string> positional_;
    std::map<std::string, std::vector<std::string>> values_;
    std::map<std::string, bool> switches_;
};

// Options every command accepts.
extern const std::vector<OptionRule> kCommonOptions;

// Parses `arguments` (after the command name) against `accepted` plus the
// common options; "--name=value" is accepted for options with a value, and
// "--" ends the options. False with a message in `error` on an unknown
// option or a missing value.
bool parseOptions(const std::vector<std::string>& arguments, const std::vector<OptionRule>& accepted,
                  ParsedOptions& parsed, std::string& error);

// ---- values ---------------------------------------------------------------

// A frame rate as the command line takes it: digits, optionally "." and
// digits, nothing else ("23,976", "25abc", "0x19" and "1e3" are refused),
// read as the convert dialog reads its box.
bool parseFrameRate(const std::string& text, double& rate);
// A whole decimal number in int range, optionally signed; false otherwise.
bool parseInteger(const std::string& text, int& value);
// "[+|-]H:MM:SS[.f]" (hours of any length, minutes and seconds 0..59, up
// to three digits of a second) or "[+|-]S[.f]s" (seconds) as a signed
// number of tenths of a second, the fraction truncated to tenths; false when
// the text is in neither layout.
bool parseClockShift(const std::string& text, int& tenths);
// "I=V": a line number and a value; false otherwise.
bool parseLineAndValue(const std::string& text, int& line, std::string& value);
