/*
 * Reads and writes the program's stored values through the platform layer. Any failed access shows
 * the reinstall message and ends the process, so callers get no error to handle.
 */
#include "core/config_store.h"

#include <cstdlib>

#include "core/app_state.h"
#include "core/product.h"
#include "platform/platform.h"

const char* const kReinstallMessage = "Reinstall Sublira - registry is corrupted !";
const char* const kReinstallCaption = "Can't run program.";

void reinstallAndExit(bool withHomePage)
{
    std::string text = kReinstallMessage;
    if (withHomePage) {
        text += "\r\n\r\nThe installation package can be downloaded from ";
        text += kHomePage;
    }
    platform().messageBox(nullptr, text, kReinstallCaption, Icon::Error, Buttons::Ok);
    platform().exitProcess(0);
    std::abort();  // a platform's exitProcess never returns
}

const std::string& configGet(const std::string& name)
{
    // All calls share this string, so a returned reference shows the new value after the next
    // configGet, switchOn or configInt; copy it to keep it.
    static std::string result;
    result = configGetLong(name, kProductValueBytes);
    if (result.size() > kProductValueBytes - 1) result.resize(kProductValueBytes - 1);
    return result;
}

std::string configGetLong(const std::string& name, std::size_t byteLimit)
{
    std::string result;
    if (!platform().productValueGet(name, result, byteLimit)) reinstallAndExit(true);
    return result;
}

void configSet(const std::string& name, const std::string& text)
{
    if (!platform().productValueSet(name, text, text.size())) reinstallAndExit(true);
}

std::string configGetUnicode(const std::string& name, std::size_t characterLimit)
{
    std::string utf8;
    if (!platform().productUnicodeValueGet(name, utf8, characterLimit)) reinstallAndExit(true);
    return utf8;
}

void configSetUnicode(const std::string& name, const std::string& utf8)
{
    if (!platform().productUnicodeValueSet(name, utf8)) reinstallAndExit(true);
}

void configDelete(const std::string& name)
{
    if (!platform().productValueDelete(name)) reinstallAndExit(true);
}

// The new value is written before the old one is deleted, so a failed write ends the program with
// the old value still stored. It overwrites the shared textBuffer.
void configMove(const std::string& from, const std::string& to)
{
    setTextBuffer(configGet(from));
    configSet(to, appState().textBuffer);
    configDelete(from);
}

int configInt(const std::string& name)
{
    // atoi yields 0 for text that does not start with a number.
    return std::atoi(configGet(name).c_str());
}

bool switchOn(const std::string& name)
{
    // An empty value means on; any text means off.
    return configGet(name).empty();
}
