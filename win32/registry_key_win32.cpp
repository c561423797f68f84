#include "win32/registry_key_win32.h"

#include <cstring>
#include <vector>

RegistryKeyHolder::RegistryKeyHolder(HKEY root, const char* path, REGSAM access)
{
    if (RegOpenKeyExA(root, path, 0, access, &key_) != ERROR_SUCCESS) key_ = nullptr;
}

RegistryKeyHolder::~RegistryKeyHolder()
{
    close();
}

void RegistryKeyHolder::close()
{
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
}

bool RegistryKeyHolder::create(HKEY root, const char* path, bool& created)
{
    // The call below overwrites key_, so the handle held until now must be closed first. After a
    // failure the holder is therefore empty, and `created` is left unchanged.
    close();
    DWORD disposition = 0;
    if (RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key_,
                        &disposition) != ERROR_SUCCESS) {
        key_ = nullptr;
        return false;
    }
    created = disposition == REG_CREATED_NEW_KEY;
    return true;
}

std::string RegistryKeyHolder::text(const char* name, DWORD limit) const
{
    if (!key_) return std::string();
    std::vector<char> buffer(limit, '\0');
    DWORD type = 0;
    DWORD size = limit;
    // A value longer than `limit` fails with ERROR_MORE_DATA, so it gives an empty text, not a
    // shortened one.
    if (RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return std::string();
    if (type != REG_SZ && type != REG_EXPAND_SZ) return std::string();
    // Stored texts may lack the terminating zero, so the search for it stops at the size read:
    // "abc" in 4 bytes, or in 3 without the zero, gives 3 characters.
    return std::string(buffer.data(), strnlen(buffer.data(), size < limit ? size : limit));
}

bool RegistryKeyHolder::setText(const char* name, const std::string& value) const
{
    return key_ && RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                  static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
}

bool RegistryKeyHolder::setNumber(const char* name, DWORD value) const
{
    return key_ && RegSetValueExA(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
                       ERROR_SUCCESS;
}
