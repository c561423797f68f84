// Why a file could not be read or written: in the language file's words
// where it has them (permission denied, no such folder or file, a full
// disk), in the system's own message otherwise.
#pragma once

#include <string>
#include <system_error>

// Writing a file: a missing path means its folder is missing.
std::string writeFailureCause(const std::error_code& error);
// The same for the errno of a failed C library call.
std::string writeFailureCause(int errnoValue);
