// The eight format handlers. Each format's reader lives in <format>_reader.cpp
// and its writer in <format>_writer.cpp; both run inside the shared reader and
// writer frames, so a format only supplies its line rule and output strings.
// The constructors (fields of the format table) are in format_table.cpp.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "formats/format_handler.h"

class Clock2Handler : public FormatHandler {
public:
    Clock2Handler();
    void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
               int showProgress, int firstRecordIndex) override;
    int read(const std::string& sourcePath, const std::string& standardPath) override;
};

class Clock1Handler : public FormatHandler {
public:
    Clock1Handler();
    void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
               int showProgress, int firstRecordIndex) override;
    int read(const std::string& sourcePath, const std::string& standardPath) override;
};

class MicroDvdHandler : public FormatHandler {
public:
    MicroDvdHandler();
    void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
               int showProgress, int firstRecordIndex) override;
    int read(const std::string& sourcePath, const std::string& standardPath) override;
};

class Mpl2Handler : public FormatHandler {
public:
    Mpl2Handler();
    void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
               int showProgress, int firstRecordIndex) override;
    int read(const std::string& sourcePath, const std::string& standardPath) override;
};

class SrtHandler : public FormatHandler {
public:
    SrtHandler();
    void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
               int showProgress, int firstRecordIndex) override;
    int read(const std::string& sourcePath, const std::string& standardPath) override;
    int countRecordsInLines(int lineCount, const std::string& sourcePath) override;
};

class SubViewer1Handler : public FormatHandler {
public:
    SubViewer1Handler();
    void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
               int showProgress, int firstRecordIndex) override;
    int read(const std::string& sourcePath, const std::string& standardPath) override;
    int readJoined(const std::string& sourcePath, const std::string& standardPath) override;
    int countRecordsInLines(int lineCount, const std::string& sourcePath) override;
};

class SubViewer2Handler : public FormatHandler {
public:
    SubViewer2Handler();
    void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
               int showProgress, int firstRecordIndex) override;
    int read(const std::string& sourcePath, const std::string& standardPath) override;
    int readJoined(const std::string& sourcePath, const std::string& standardPath) override;
    int countRecordsInLines(int lineCount, const std::string& sourcePath) override;
};

// Per-event data of an SSA source kept for writing it back.
struct SsaEventExtra {
    int marked = 0;
    std::string remainder;  // from the Style field to the line end, as in the source
};

class SsaHandler : public FormatHandler {
public:
    SsaHandler();
    void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
               int showProgress, int firstRecordIndex) override;
    // The events of the file are numbered from 0 and replace the table.
    int read(const std::string& sourcePath, const std::string& standardPath) override;
    // A join's second file: its events are numbered after the open file's and
    // join them in the table (a second file read before is dropped first).
    int readJoined(const std::string& sourcePath, const std::string& standardPath) override;
    int countRecordsInLines(int lineCount, const std::string& sourcePath) override;

    // The events read, by number: event n is the one the records with
    // reference n came from (the n-th "Dialogue:" line of the file, or of the
    // join's second file after the open file's). An empty pointer, or a
    // number past the table, is no event.
    std::vector<std::unique_ptr<SsaEventExtra>> eventExtras;

private:
    int readEvents(const std::string& sourcePath, const std::string& standardPath, bool joined);

    std::size_t openFileEvents_ = 0;  // the events of the file read by read()
};
