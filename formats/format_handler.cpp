/*
 * Holds the shared conversion factor and the default record count, which takes each line as one
 * record.
 */
#include "formats/format_handler.h"

float conversionFactor = 1.0f;

int FormatHandler::countRecordsInLines(int lineCount, const std::string&)
{
    return lineCount;
}
