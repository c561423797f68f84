// The uninstaller's deletions on the real machine.
#pragma once

#include <string>

#include "uninstall/removal_plan.h"

class MachineRemoval : public RemovalActions {
public:
    // `ownPath`: the running program, whose file cannot go while it runs.
    // `silent`: a missing shell-folder key is not shown in a message box.
    MachineRemoval(const std::string& ownPath, bool silent) : ownPath_(ownPath), silent_(silent) {}
    bool deleteProductKey() override;
    bool deleteUninstallEntry() override;
    bool deleteFile(const std::string& path) override;
    bool removeEmptyFolder(const std::string& path) override;
    bool readShellFolders(std::string& desktop, std::string& programs) override;

private:
    std::string ownPath_;
    bool silent_;
};
