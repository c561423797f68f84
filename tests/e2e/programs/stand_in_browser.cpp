// Stands in for the web browser in the end-to-end tests: registered as the
// program that opens .html files, it keeps the address it was started with
// (its command line after its own name, quotes removed) in the product key's
// value _STAND_IN_BROWSER_ADDRESS_ and ends.
#include <windows.h>

#include <string>

#include "core/command_words.h"
#include "core/product.h"

namespace {

// The command line after the program's own name, an address with blanks
// and all.
std::string arguments()
{
    std::string address = afterProgramName(GetCommandLineA());
    address.erase(0, address.find_first_not_of(" \t"));
    if (address.size() >= 2 && address.front() == '"' && address.back() == '"')
        address = address.substr(1, address.size() - 2);
    return address;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const std::string address = arguments();
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return 1;
    RegSetValueExA(key, "_STAND_IN_BROWSER_ADDRESS_", 0, REG_SZ, reinterpret_cast<const BYTE*>(address.c_str()),
                   static_cast<DWORD>(address.size() + 1));
    RegCloseKey(key);
    return 0;
}
