/*
 * Opens the read-me and the FAQ from the install folder. Both go through openDocument, which tries
 * to open the path with a list of viewers and turns each kind of failure into its own warning. The
 * FAQ's file name is a language text, so it changes with the language.
 */
#include "shell/frame/document_commands.h"

#include "core/app_state.h"
#include "core/file_opening.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"

namespace {

void openDocument(WindowHandle frame, const std::string& path, const std::vector<std::string>& viewers)
{
    switch (openWithViewers(path, viewers)) {
    case FileOpening::Opened: return;
    case FileOpening::Missing:
        showMessage(frame, textWith(kTextDocumentMissing, {path}), kTextDocumentCannotBeOpenedCaption, Icon::Warning,
                    Buttons::Ok);
        return;
    case FileOpening::NoProgram:
        showMessage(frame, textWith(kTextDocumentNoProgram, {path, viewerList(viewers)}),
                    kTextDocumentCannotBeOpenedCaption, Icon::Warning, Buttons::Ok);
        return;
    }
}

}  // namespace

const std::vector<std::string>& readmeViewers()
{
    // Built on the first call and kept, so the returned reference stays valid after the function
    // ends.
    static const std::vector<std::string> viewers = {"notepad.exe", "write.exe"};
    return viewers;
}

const std::vector<std::string>& faqViewers()
{
    static const std::vector<std::string> viewers = {"write.exe", "wordpad.exe"};
    return viewers;
}

void openReadme(WindowHandle frame)
{
    openDocument(frame, appState().installFolder + "\\readme.txt", readmeViewers());
}

void openFaq(WindowHandle frame)
{
    openDocument(frame, appState().installFolder + "\\" + text(kTextFaqDocument), faqViewers());
}
