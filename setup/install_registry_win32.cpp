#include "setup/install_registry_win32.h"

#include <windows.h>

#include "core/product.h"
#include "win32/registry_key_win32.h"

namespace {

constexpr const char* kShellFoldersKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kWindowsVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";

void writeValues(const RegistryKeyHolder& key, const std::vector<RegistryValue>& values)
{
    for (const RegistryValue& value : values) {
        if (value.isNumber)
            key.setNumber(value.name.c_str(), static_cast<DWORD>(strictNumber(value.text)));
        else
            key.setText(value.name.c_str(), value.text);
    }
}

}  // namespace

EarlierInstallation readEarlierInstallation()
{
    EarlierInstallation earlier;
    RegistryKeyHolder key(HKEY_LOCAL_MACHINE, kProductKey, KEY_READ);
    earlier.keyExists = key.isOpen();
    earlier.selectedLan = key.text("SELECTED_LAN");
    earlier.path = key.text("PATH");
    earlier.language = key.text("LANGUAGE");
    return earlier;
}

SystemFolders readSystemFolders()
{
    SystemFolders folders;
    RegistryKeyHolder shell(HKEY_CURRENT_USER, kShellFoldersKey, KEY_READ);
    RegistryKeyHolder windows(HKEY_LOCAL_MACHINE, kWindowsVersionKey, KEY_READ);
    // One key that does not open is enough to clear found, yet the texts below are still asked for
    // from both keys.
    folders.found = shell.isOpen() && windows.isOpen();
    folders.desktop = shell.text("Desktop");
    folders.programs = shell.text("Programs");
    folders.programFilesDir = windows.text("ProgramFilesDir");
    folders.programFilesPath = windows.text("ProgramFilesPath");
    return folders;
}

bool writeInstallRegistry(const InstallChoice& choice)
{
    RegistryKeyHolder product;
    bool created = false;
    if (!product.create(HKEY_LOCAL_MACHINE, kProductKey, created)) return false;
    writeValues(product, productValues(choice.folder, *choice.language, choice.keptLanguageFile, created,
                                       GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)));
    product.close();

    RegistryKeyHolder entry;
    bool entryCreated = false;
    if (entry.create(HKEY_LOCAL_MACHINE, kUninstallKey, entryCreated))
        writeValues(entry, uninstallEntryValues(choice.folder));
    return true;
}
