// A registry key held open for one scope, and text values read from it,
// for the installer and the uninstaller, which open system keys of their own.
#pragma once

#include <windows.h>

#include <string>

class RegistryKeyHolder {
public:
    RegistryKeyHolder() = default;
    RegistryKeyHolder(HKEY root, const char* path, REGSAM access);
    ~RegistryKeyHolder();
    RegistryKeyHolder(const RegistryKeyHolder&) = delete;
    RegistryKeyHolder& operator=(const RegistryKeyHolder&) = delete;

    // Opens the key, creating it when it does not exist; `created` tells which.
    bool create(HKEY root, const char* path, bool& created);
    bool isOpen() const { return key_ != nullptr; }
    HKEY handle() const { return key_; }
    void close();

    // A text value of at most `limit` bytes; empty when missing or not text.
    std::string text(const char* name, DWORD limit = 780) const;
    // Stores REG_SZ with its terminating zero.
    bool setText(const char* name, const std::string& value) const;
    bool setNumber(const char* name, DWORD value) const;

private:
    HKEY key_ = nullptr;
};
