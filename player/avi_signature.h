// The first bytes of an AVI file: "RIFF", the size, "AVI " (or "AVIX" in
// the later parts of a large film, which does not stand alone).
#pragma once

#include <cstddef>
#include <string>

constexpr std::size_t kAviSignatureSize = 12;

bool hasAviSignature(const std::string& firstBytes);
