// Writing the carried files: one resource to one file, and the whole payload
// table in order, reporting each row's progress position and path.
#pragma once

#include <windows.h>

#include <string>

#include "setup/install_plan.h"

// The bytes of resource `id` of `type` in the program; null and 0 when it is missing.
struct ResourceBytes {
    const void* bytes = nullptr;
    DWORD size = 0;
};
ResourceBytes carriedResource(int id, const char* type);

// Writes resource `id` of `type` to `path` whole (replacing a file there);
// false when the file cannot be created or written, and then no part of it
// is left behind.
bool writeResourceToFile(int id, const char* type, const std::string& path);

class PayloadReporter {
public:
    virtual ~PayloadReporter() = default;
    virtual void rowWritten(int progress, const std::string& path) = 0;
};

// Writes every payload row under `folder`, then the help pages; the path
// that could not be written, or empty when all were.
std::string writePayload(const std::string& folder, PayloadReporter& reporter);
