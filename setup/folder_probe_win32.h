// What is already in the folder setup is about to write into, read from the
// disk: which payload names are files there, and whether each holds what
// setup would write.
#pragma once

#include "setup/install_plan.h"

class MachineFolderProbe : public FolderProbe {
public:
    bool isFile(const std::string& path) override;
    bool holdsPayload(const std::string& path, const PayloadRow& row) override;
};
