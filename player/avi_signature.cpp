/*
 * Recognises an AVI film by bytes 0-3 and 8-11, skipping the size between.
 */
#include "player/avi_signature.h"

bool hasAviSignature(const std::string& firstBytes)
{
    return firstBytes.size() >= kAviSignatureSize && firstBytes.compare(0, 4, "RIFF") == 0 &&
           firstBytes.compare(8, 4, "AVI ") == 0;
}
