#include "uninstall/removal_plan.h"

#include <cctype>

#include "core/command_words.h"
#include "core/product.h"
#include "core/text_ids.h"
#include "core/texts_with_fallback.h"
#include "help_pages.h"  // written by the build: the help pages setup installs

// Both marks end in a line feed, so each logged item closes its own line for logLines.
const char* const kRemovedMark = " - REMOVED\n";
const char* const kFailedMark = " - NOT FOUND / FAILED\n";

// Each name begins with a backslash and is appended straight to the folder, which therefore must
// not end in one. The header's count has to match: one name too many does not compile, one too few
// leaves a null pointer for the loop to read.
const char* const kRemovedFiles[kRemovedFileCount] = {
    "\\Sublira.exe",
    "\\uninstall.exe",
    "\\upgrade.exe",
    "\\cinevue.exe",
    "\\readme.txt",
    "\\FAQ-English.doc",
    "\\FAQ-Estonian.doc",
    "\\FAQ-Hebrew.doc",
    "\\FAQ-French.doc",
    "\\FAQ-Slovenski.doc",
    "\\FAQ-Polski.doc",
    "\\FAQ-Turksh.doc",
    "\\FAQ-German.doc",
    "\\FAQ-Italian.doc",
    "\\FAQ-Espanol.doc",
    "\\FAQ-GREEK.doc",
    "\\PMF-Catalan.doc",
    "\\GYIK-Magyar.doc",
    "\\FAQ-Romana.doc",
    "\\help.hlp",
    "\\help.cnt",
    "\\help.gid",
    "\\help.fts",
    "\\languages\\ITALIAN_language.lan",
    "\\languages\\Hrvatski_jezik.lan",
    "\\languages\\BRAZILIAN_PORTUGUESE_language.lan",
    "\\languages\\ENGLISH_language.lan",
    "\\languages\\Portuguese_language.lan",
    "\\languages\\GREEK_language.lan",
    "\\languages\\DANISH_language.lan",
    "\\languages\\Dutch_language.lan",
    "\\languages\\Cesky_jazyk.lan",
    "\\languages\\Latvieshu_LATVIAN.lan",
    "\\languages\\JEZYK_POLSKI.lan",
    "\\languages\\Lithuanian_language.lan",
    "\\languages\\Espanol_language.lan",
    "\\languages\\Slovensky_jazyk.lan",
    "\\languages\\Eesti_keel.lan",
    "\\languages\\HEBREW_language.lan",
    "\\languages\\SLOVENSKI_jezik.lan",
    "\\languages\\TURKSH_language.lan",
    "\\languages\\Norvegian_language.lan",
    "\\languages\\MAGYAR_nyelv.lan",
    "\\languages\\Galego_language.lan",
    "\\languages\\Finnish_language.lan",
    "\\languages\\SWEDISH_language.lan",
    "\\languages\\Romana_language.lan",
    "\\languages\\Catalan_language.lan",
    "\\languages\\GERMAN_language.lan",
    "\\languages\\FRENCH_language.lan",
};

const char* const kHelpPagesFolder = "\\help";

const std::vector<std::string>& removedHelpPages()
{
#define SUBLIRA_HELP_PAGE_NAME(resource, name) std::string(kHelpPagesFolder) + "\\" name,
    static const std::vector<std::string> pages = {SUBLIRA_HELP_PAGES(SUBLIRA_HELP_PAGE_NAME)};
#undef SUBLIRA_HELP_PAGE_NAME
    return pages;
}

std::vector<std::string> removedShortcuts(const std::string& desktop, const std::string& programs)
{
    static const char* const faqs[] = {
        "FAQ-English.lnk",  "FAQ-Slovenski.lnk", "FAQ-Hebrew.lnk", "FAQ-Turksh.lnk",  "PMF-Catalan.lnk",
        "FAQ-Estonian.lnk", "FAQ-Romanian.lnk",  "FAQ-Greek.lnk",  "FAQ-German.lnk",  "FAQ-Italian.lnk",
        "FAQ-French.lnk",   "FAQ-Espanol.lnk",   "FAQ-Polski.lnk", "GYIK-Magyar.lnk",
    };
    std::vector<std::string> links = {
        desktop + "\\Sublira.lnk",        programs + "\\Sublira\\Sublira.lnk", programs + "\\Sublira\\uninstall.lnk",
        programs + "\\Sublira\\help.lnk", programs + "\\Sublira\\readme.lnk",
    };
    for (const char* faq : faqs) links.push_back(programs + "\\Sublira\\FAQs\\" + faq);
    return links;
}

namespace {

void logItem(std::string& log, const std::string& what, bool removed)
{
    log += what;
    log += removed ? kRemovedMark : kFailedMark;
}

}  // namespace

std::string removeInstallation(const std::string& folder, RemovalActions& actions)
{
    std::string log = "  Registry keys:\n";
    logItem(log, machineKeyName(kProductKey), actions.deleteProductKey());
    logItem(log, machineKeyName(kUninstallKey), actions.deleteUninstallEntry());

    log += "\n  Removed files:\n";
    for (const char* name : kRemovedFiles) {
        const std::string path = folder + name;
        logItem(log, path, actions.deleteFile(path));
    }
    for (const std::string& page : removedHelpPages()) logItem(log, folder + page, actions.deleteFile(folder + page));
    const std::string languages = folder + "\\languages";
    logItem(log, languages, actions.removeEmptyFolder(languages));
    const std::string helpPages = folder + kHelpPagesFolder;
    logItem(log, helpPages, actions.removeEmptyFolder(helpPages));
    log += "\n  Removed dirs:\n";
    logItem(log, folder, actions.removeEmptyFolder(folder));

    std::string desktop;
    std::string programs;
    const bool shellFoldersRead = actions.readShellFolders(desktop, programs);
    log += "\n  Removed shortcuts:\n";
    for (const std::string& link : removedShortcuts(desktop, programs))
        logItem(log, link, shellFoldersRead && actions.deleteFile(link));

    log += "\n  Removed dirs:\n";
    const std::string faqs = programs + "\\Sublira\\FAQs";
    logItem(log, faqs, shellFoldersRead && actions.removeEmptyFolder(faqs));
    const std::string menu = programs + "\\Sublira";
    logItem(log, menu, shellFoldersRead && actions.removeEmptyFolder(menu));
    return log;
}

// "a\n\nb" gives "a", an empty line and "b": the blank lines between sections are kept. A line
// feed at the end adds no empty entry; text after the last one still counts as a line.
std::vector<std::string> logLines(const std::string& log)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : log) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// "no" gives CopyToTemp and "yes" gives Remove. An empty or missing value also means Remove; only
// a small n counts.
UninstallPhase phaseOf(const std::string& uninstallValue)
{
    return !uninstallValue.empty() && uninstallValue[0] == 'n' ? UninstallPhase::CopyToTemp : UninstallPhase::Remove;
}

// Deleting fails while the program still runs, so the batch loops until the file is gone. The
// batch file's own deletion has to be the last command. The quotes allow for spaces in the paths.
std::string selfDeletingBatch(const std::string& programPath, const std::string& batchPath)
{
    return ":Repeat\r\ndel \"" + programPath + "\"\r\nif exist \"" + programPath + "\" goto Repeat\r\ndel \"" +
           batchPath + "\"";
}

RemovalFolder checkRemovalFolder(const RemovalFolderFacts& facts, const ProtectedFolders& protectedFolders)
{
    RemovalFolder result;
    result.folder = plainFullPath(facts.storedPath);
    if (judgeInstallFolder(facts.storedPath, protectedFolders) != FolderVerdict::Usable)
        result.refusal = RemovalRefusal::FolderTaken;
    else if (facts.phase == UninstallPhase::CopyToTemp && !sameFolder(plainFullPath(facts.ownFolder), result.folder))
        result.refusal = RemovalRefusal::StartedElsewhere;
    else if (!facts.folderHoldsThisUninstaller)
        result.refusal = RemovalRefusal::FolderLacksThisUninstaller;
    return result;
}

std::string removalRefusalMessage(const RemovalFolderFacts& facts, RemovalRefusal refusal)
{
    std::string message = textOr(kTextUninstallFolderRefused,
                                 "The registry names this folder as Sublira's, but this uninstaller does not "
                                 "remove it:");
    message += "\n\n\"" + facts.storedPath + "\"\n\n";
    switch (refusal) {
    case RemovalRefusal::FolderTaken:
        message += textOr(kTextUninstallFolderTaken,
                          "It is not a full path, or it is a drive or a folder that Windows or your own files "
                          "live in.");
        break;
    case RemovalRefusal::StartedElsewhere:
        message += textOr(kTextUninstallStartedElsewhere, "This uninstaller was started from another folder:");
        message += "\n\"" + facts.ownFolder + "\"";
        break;
    case RemovalRefusal::FolderLacksThisUninstaller:
    case RemovalRefusal::None:
        message += textOr(kTextUninstallNotInFolder, "The folder does not hold this uninstaller.");
        break;
    }
    message += "\n\n";
    message += textOr(kTextUninstallNothingRemoved,
                      "Nothing was removed: no file, no shortcut and no registry key.\nTo remove Sublira, "
                      "start uninstall.exe in its folder, or install Sublira again and then remove it.");
    return message;
}

UninstallCommandLine parseUninstallCommandLine(const std::string& arguments)
{
    UninstallCommandLine result;
    for (const CommandWord& word : commandWords(arguments)) {
        if (word.text == "/S" || word.text == "/s") {
            result.silent = true;
        } else {
            result.error = "unknown option: " + word.text;
            return result;
        }
    }
    return result;
}
