/*
 * Runs the whole input through one iconv converter in pieces of up to 4096 output bytes, then
 * flushes what the converter still holds before closing it, and returns whatever was converted
 * even after a failure.
 */
#include "tests/unit/iconv_text.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>

std::string iconvText(const std::string& bytes, const char* from, const char* to)
{
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv knows no " << from << " or " << to;
        return std::string();
    }
    std::string input = bytes;
    char* in = input.data();
    std::size_t inLeft = input.size();
    std::string output;
    while (inLeft > 0) {
        char buffer[4096];
        char* out = buffer;
        std::size_t outLeft = sizeof buffer;
        const bool failed = iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1);
        output.append(buffer, sizeof buffer - outLeft);
        // E2BIG just means that the buffer is full: iconv has already moved `in` and `inLeft`
        // forward, so the next round continues there.
        if (failed && errno != E2BIG) {
            ADD_FAILURE() << "byte " << input.size() - inLeft << " is not " << from;
            break;
        }
    }
    // Stateful code pages (1255) hold a letter back for marks that may follow.
    char buffer[64];
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    output.append(buffer, sizeof buffer - outLeft);
    iconv_close(converter);
    return output;
}
