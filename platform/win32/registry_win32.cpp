// The registry side of Win32Platform: the product's key (the one the program
// named), which every call opens for full access and closes again, and two
// system values.
#include "platform/win32/win32_platform.h"

#include <cstring>
#include <vector>

namespace {

constexpr const char* kShellFoldersKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kWindowsVersionKey = "Software\\Microsoft\\Windows\\CurrentVersion";
constexpr DWORD kOwnerValueLimit = 520;

// An open registry key, closed when it goes out of scope.
class RegistryKey {
public:
    RegistryKey(HKEY root, const char* path, REGSAM access)
    {
        if (RegOpenKeyExA(root, path, 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
    }
    ~RegistryKey()
    {
        if (key_) RegCloseKey(key_);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    bool isOpen() const { return key_ != nullptr; }
    HKEY handle() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// A text value of at most `limit` bytes, cut at its first zero byte. A value
// that is missing, longer than the limit or not text reads as empty.
std::string readText(HKEY key, const char* name, DWORD limit)
{
    std::vector<char> buffer(limit, '\0');
    DWORD type = 0;
    DWORD size = limit;
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return std::string();
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::string();
    const std::size_t stored = size < limit ? size : limit;
    return std::string(buffer.data(), strnlen(buffer.data(), stored));
}

std::string readSystemText(HKEY root, const char* path, const char* name, DWORD limit)
{
    RegistryKey key(root, path, KEY_READ);
    return key.isOpen() ? readText(key.handle(), name, limit) : std::string();
}

}  // namespace

bool Win32Platform::productValueGet(const std::string& name, std::string& value, std::size_t byteLimit)
{
    RegistryKey key(HKEY_LOCAL_MACHINE, productKey_.c_str(), KEY_ALL_ACCESS);
    if (!key.isOpen()) return false;
    value = readText(key.handle(), name.c_str(), static_cast<DWORD>(byteLimit));
    return true;
}

bool Win32Platform::productValueSet(const std::string& name, const std::string& value, std::size_t byteCount)
{
    RegistryKey key(HKEY_LOCAL_MACHINE, productKey_.c_str(), KEY_ALL_ACCESS);
    if (!key.isOpen()) return false;
    std::vector<BYTE> bytes(byteCount, 0);
    std::memcpy(bytes.data(), value.data(), value.size() < byteCount ? value.size() : byteCount);
    RegSetValueExA(key.handle(), name.c_str(), 0, REG_SZ, bytes.data(), static_cast<DWORD>(byteCount));
    return true;
}

namespace {

std::wstring wideFromUtf8(const std::string& text)
{
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), size, &wide[0], length);
    return wide;
}

std::string utf8FromWide(const std::wstring& wide)
{
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, &text[0], length, nullptr, nullptr);
    return text;
}

}  // namespace

bool Win32Platform::productUnicodeValueGet(const std::string& name, std::string& utf8, std::size_t characterLimit)
{
    RegistryKey key(HKEY_LOCAL_MACHINE, productKey_.c_str(), KEY_ALL_ACCESS);
    if (!key.isOpen()) return false;
    utf8.clear();
    std::vector<wchar_t> buffer(characterLimit + 1, L'\0');
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    const std::wstring wideName = wideFromUtf8(name);
    if (RegQueryValueExW(key.handle(), wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS)
        return true;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return true;
    const std::size_t units = size / sizeof(wchar_t);
    utf8 = utf8FromWide(std::wstring(buffer.data(), wcsnlen(buffer.data(), units)));
    return true;
}

bool Win32Platform::productUnicodeValueSet(const std::string& name, const std::string& utf8)
{
    RegistryKey key(HKEY_LOCAL_MACHINE, productKey_.c_str(), KEY_ALL_ACCESS);
    if (!key.isOpen()) return false;
    const std::wstring text = wideFromUtf8(utf8);
    const std::wstring wideName = wideFromUtf8(name);
    RegSetValueExW(key.handle(), wideName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    return true;
}

bool Win32Platform::productValueDelete(const std::string& name)
{
    RegistryKey key(HKEY_LOCAL_MACHINE, productKey_.c_str(), KEY_ALL_ACCESS);
    if (!key.isOpen()) return false;
    RegDeleteValueA(key.handle(), name.c_str());  // a missing value is no error
    return true;
}

bool Win32Platform::productKeyOpens()
{
    return RegistryKey(HKEY_LOCAL_MACHINE, productKey_.c_str(), KEY_ALL_ACCESS).isOpen();
}

std::string Win32Platform::userShellFolder(const std::string& name)
{
    return readSystemText(HKEY_CURRENT_USER, kShellFoldersKey, name.c_str(), MAX_PATH);
}

std::string Win32Platform::registeredOwner()
{
    return readSystemText(HKEY_LOCAL_MACHINE, kWindowsVersionKey, "RegisteredOwner", kOwnerValueLimit);
}
