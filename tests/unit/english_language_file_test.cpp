// The English language file: its line layout, and the wording of the texts the
// program looks up by number. The program takes text K from line K and never
// reads the number in front of it, so one line added, lost or split shifts
// every later text; the table below holds each known text to its number.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef SUBLIRA_SOURCE_DIR
// Used when the build passes no source directory. The path is then relative, so the test has to be
// started in the root of the source tree. The value must be a string literal, because fileLines
// joins it to the rest of the path by placing the two literals side by side.
#define SUBLIRA_SOURCE_DIR "."
#endif

namespace {

// Both the number of lines the file must have and the last number the layout test looks for. A
// file that gains or loses lines on purpose needs this changed with it, or the layout test stops
// at its first check.
constexpr int kLineCount = 600;
// The loader reads at most 999 characters into one line, CR LF included;
// a longer line is cut in two.
constexpr std::size_t kMaxLineBytes = 999;

// The progress window's caption: the label, then 40 blanks before the state.
#define PROGRESS_CAPTION                \
    "Progress window.  Current status:" \
    "                                        "

// One row of the table. It has no constructor, so a row can be written as a braced list, and a row
// that gives only two values gets wholeText = true.
struct QuotedText {
    // Counted from 1, as the program counts its texts. The lookup reads element id - 1 and tests
    // only the upper end, so a row must never have an id below 1.
    int id;
    // Rows holding a backslash or a double quote are written as raw strings, so the table shows
    // the same characters as the file. In an ordinary literal \n would become a single LF byte,
    // which no text can contain once the file is split at LF, and the row could never match.
    const char* text;       // as in the file: backslash-n is two characters
    // Only the row for text 0064 sets this to false. An empty text, as in rows 0317 and 0325,
    // needs the default: with false it would count as the beginning of every text and the row
    // would check nothing.
    bool wholeText = true;  // false: the text only has to begin with these words
};

// Texts 0213-0220 are the player window's labels, in this order.
const QuotedText kQuotedTexts[] = {
    {1, "open..."},
    {2, "save"},
    {3, "save as..."},
    {4, "move..."},
    {5, "convert..."},
    {6, "synchro..."},
    {7, "repair..."},
    {8, "File name:"},
    {9, "File format:"},
    {10, "What about the text ?"},
    {11, "Time adjustment:"},
    {12, "Seconds:"},
    {13, "Minutes:"},
    {14, "Hours:"},
    {15, "&text will appear later"},
    {16, "text will appear &earlier"},
    {17, "Progress..."},
    {18, "Status"},
    {19, "Making text to appear earlier or later..."},
    {20, "OK"},
    {21, "Cancel"},
    {22, PROGRESS_CAPTION "IDLE"},
    {23, R"(Working...\nPlease wait...)"},
    {24, PROGRESS_CAPTION "DONE !"},
    {25, R"(Work done.\nNo errors were found.\nClick "OK" to continue.)"},
    {26, "Frames:"},
    {27, "Adjustment:"},
    {28, "Source format:"},
    {29, "After conversion:"},
    {30, "Frames / sec:"},
    {31, "File converting..."},
    {32, "First 50% of file:"},
    {34, "Last 50% of file:"},
    {35, "hh    :    mm    :    ss"},
    {36, "Synchronizing text with video..."},
    {37, PROGRESS_CAPTION "WORKING..."},
    {39, "Damaged files dloaded via FTP in BINARY mode instead of TEXT mode."},
    {40, "Sort lines in source file, using time as a base."},
    {41, "What to repair ?"},
    {42, "Repair IT !"},
    {43, "Program home page:"},
    {44, "WARNING !"},
    {45, "Invalid file format !"},
    {46, "There was a problem during TEMP file creation!"},
    {47, "You didn't make any changes."},
    {48, "Opss..."},
    {50, "Number of skipped lines in output file:"},
    {51, R"(Are you sure to open new file ?\nSome changes are not saved yet.)"},
    {52, "ERROR !"},
    {53, "There was an ERROR during save operation."},
    {54,
     R"(Work done.\nERRORS WERE FOUND and all were REPAIRED !\nFile should have now corrected "enters".\n\nClick "OK" to continue.)"},
    {56, "There was a problem during accessing a file."},
    {57, "Last four directories:"},
    {59, R"(Are you sure to save ?\nThis will overwrite old file.)"},
    {61, "Overwrite ?"},
    {62, "Open new file & discard changes ?"},
    {64, "Using YOUR parameters program was forced to generate time values that:", false},
    {68, R"(Are you sure exit ?\nSome changes are not saved yet.)"},
    {69, "Really exit now ?"},
    {70,
     R"(You're trying to show text too early.\nSome text lines (usually first) could have MINUS time values !\n\nI can do that only by DELETING those lines from output file...\n\nDo you want me to continue adjustment and delete those lines ?)"},
    {71, "Conversion can lose some data..."},
    {72,
     R"(Source format: {xxx}{xxx} has (sometimes, not always) included information about how long to keep text on the screen.\nDuring conversion to 00:00:00 or 0:00:00 format this data will be lost.\nUsually it's not a big deal - but:\n\nDo you still want to make a conversion ?)"},
    {73, "Invalid value"},
    {74,
     R"(Invalid "Frames Per Second" (FPS) value.\nYou should enter digit that:\n - is bigger than 0\n - uses "." char to separate integer part form fraction (DO NOT use ",").\n\nExample: 25.001)"},
    {80, "&File"},
    {85, R"(&Open...\tCtr+O)"},
    {104, R"(To change language you must point me a LANGUAGE file (*.lan)\n\nClick OK to open dialog window.)"},
    {105, "Ready to select language ?"},
    {106, R"(You selected new LANGUAGE file.\n\nYou must restart program to load new language.)"},
    {107, "Restart program."},
    {110, "Arial"},
    {112, "List of LANGUAGE versions and PEOPLE who prepared them:"},
    {113, "For information how to translate SL visit:"},
    {115, R"(I can't load the font defined in line no. 0110 of LANGUAGE text file\nUsing Arial font instead !.)"},
    {116, "Source file no 2:"},
    {117, "Source file:"},
    {118, "Output file:"},
    {119, "Output file no 2:"},
    {120, "//below are lines used in setup.exe file"},
    {125, "Program:  "},
    {126, R"(\n\nHDD space required:  )"},
    {127, "Installation path:"},
    {128, "Change..."},
    {130, "Start installation"},
    {131, "Quit installation"},
    {133, "Installation completed."},
    {134, "Open README.TXT"},
    {135, "Launch Sublira."},
    {136, "Create shortcut to SL on DESKTOP."},
    {137, "Create shortcut to SL in Start Menu."},
    {138,
     R"(I found that there is previous version of Sublira installed in this system\nIt's recommended to uninstall it BEFORE installing that version !\n\nIf there is also another version of SL running now - please CLOSE it now.\n\nTIP: If you can't uninstall previous version click "OK" - setup will overwrite old data.\n\n\t\t     Continue with installation ?)"},
    {139, "Previous version found !"},
    {148, R"(Are you sure to remove Sublira and all it's components ?\n\nTIP: If SL is running now - close it !)"},
    {149, "Uninstallation process."},
    {150, R"(Sublira was REMOVED from your system.\n\nDo you want to view uninstallation log ?)"},
    {159, "Auto check for new version (in background)."},
    {160, "Important settings"},
    {167, "Close this window ?"},
    {168, "All changes will be lost !"},
    {170,
     "If you see strange creatures walking around desktop - don't worry it's not a VIRUS ! You can disable this in configuration menu."},
    {187, "Joining two files..."},
    {188, "Enter number of frames to add to second file:"},
    {189, "Enter time value to add to second file:"},
    {190, "First file ends at:"},
    {192, "Splitting file..."},
    {193, "Enter number of frames to remove from second file:"},
    {194, "Enter time value to remove from second file:"},
    {195, "First will be ending at:"},
    {196, "split..."},
    {197, "join..."},
    {201, "Pick names for output files..."},
    {202, "Save first file ?"},
    {203, "Save second file ?"},
    {204, "Pick a name..."},
    {205, "Both files are the same - change one of them or uncheck one..."},
    {212, "Or use AVI player to point me that line."},
    {213, "Load AVI file, play it and point me when line is in movie..."},
    {214, "Control panel:"},
    {215, "Remember: we're seeking for that line:"},
    {216, "Current position:"},
    {217, "Selected position:"},
    {218, "Line below is playing NOW !"},
    {219, "Speed"},
    {220, "Quick jump"},
    {230, "TPOS ( 1/10 second ) :"},
    {231, "TPOS"},
    {232, "frames"},
    {233, "Enter NEW time of this line (in TPOSes) :"},
    {234, "Enter number of TPOSes to add to second file:"},
    {235, "Enter number of TPOSes to remove from second file:"},
    {236, "hh:mm:ss"},
    {237, R"(Enter NEW time of selected\nline (in hh:mm:ss) :)"},
    {238, "Enter frame of selected line:"},
    {241, "File type:"},
    {242, "Load AVI file:"},
    {243, "AVI information:"},
    {244, "Max Bytes per sec:"},
    {245, "Number of streams:"},
    {246, "Width:"},
    {247, "Height:"},
    {248, "Scale:"},
    {249, "Rate:"},
    {250, "Length (frames):"},
    {253, "Extracting AVI file information:"},
    {254, "I can't open this file !"},
    {255, "Load FPS from AVI:"},
    {257, "AVI info..."},
    {266, "Sublira CONFIGURATION..."},
    {267, "Confirmations"},
    {268, "Languages"},
    {269, "configuration..."},
    {272, "When to show warning and info dialogs ?"},
    {273, "Ask when exiting application with some non-saved changes."},
    {274, "Ask when opening new file with some non-saved changes."},
    {275, "Ask when closing non-saved output file."},
    {276, "Ask when skipping some lines is necessary."},
    {277, "Ask when conversion can lose some data."},
    {278, "Ask if changes are going to be lost in this menu."},
    {279, "Show subtitle file information on loading."},
    {280, "Show Sublira logo on start-up."},
    {281, "Show funny stuff during idle time."},
    {282, "Save changes."},
    {283, "Some changes are not saved yet !"},
    {284, "Do you want to SAVE changes ?"},
    {288, "Current language file:"},
    {289, "Available language files:"},
    {290, "Use selected file..."},
    {291, "Load other file..."},
    {296, "Error found in the following line"},
    {297,
     R"(Please repair it yourself under text editor, before loading this file to Sublira.\n\nDo you want to open this file in text editor now ?)"},
    {306, "subtitle info..."},
    {308, "Information about subtitle files..."},
    {309, "Subtitle files loaded:"},
    {310, "Info about selected file:"},
    {311, "Show this window on new subtitle file opening."},
    {313, "File size:"},
    {314, "Number of txt lines:"},
    {315, "File format:"},
    {317, ""},
    {318, R"(Time format:   hh:mm:ss\nhh - hour, mm - minute, ss - second\nwhen subtitle has to appear)"},
    {319, R"(Time format:   h:mm:ss\nh - hour, mm - minute, ss - second\nwhen subtitle has to appear)"},
    {320, R"(\nFrame format:  {start frame}{stop frame})"},
    {321,
     R"(Time format (MPL2):   [start time][stop time]\nstart and stop times are in 1/10 of sec.\nIn this program "TPOS" means 1/10 sec.)"},
    {322,
     R"(Time format (SRT):   hh:mm:ss,xxx --> hh:mm:ss,xxx\nhh - hour, mm - minute, ss - second\nwhen subtitle has to appear/disappear\nxxx - means 1/1000 of second)"},
    {323,
     R"(Time format (SUB, SubViewer):   [hh:mm:ss]\nhh - hour, mm - minute, ss - second\nwhen subtitle has to appear)"},
    {324,
     "Time format (SSA, Sub Station Alpha): it's quite complicated format. More about it you can find in help file."},
    {325, ""},
    {334, R"(There was %ld movements (using bouble sorting technique).\n\n)"},
    {335, "Sorry - no progress bar is available in this function."},
    {337, "Repair too quickly disappearing subtitles."},
    {338, "Use default settings."},
    {339, "Advanced settings."},
    {340, "Restore default settings."},
    {341, "How many TPOS'es show each line (now matter how many characters it contains):"},
    {342, "In addition how many TPOS'es show every character:"},
    {343, "Allow to join lines and limit maximum no. of lines to:"},
    {344, "Don't join lines if combined length would be greater than:"},
    {345, R"(There was changes in %ld lines.\n\n)"},
    {347,
     R"(This feature in not FULLY implemented.\nIt works and in many cases can be helpful but it's still under development.)"},
    {352, "discussion FORUM"},
    {355, "Quick scan files on loading (for some common errors)."},
    {360, "&Show Tip of the Day on start-up."},
    {361, "Tip of the Day"},
    {362, " Did you know..."},
    {363, "&Next tip..."},
    {364, "&Close"},
    {367, "Font:"},
    {368, "Size:"},
    {369, "Outline:"},
    {370, "Shadow:"},
    {371, "Bottom marg.:"},
    {372, "Border style:"},
    {374, "On the beginning of source file such stamp-line already exists."},
    {375, "On the end of source file such stamp-line already exists."},
    {376, "Where to add stamp-line ?"},
    {377, "On the beginning of file."},
    {378, "On the end of file."},
    {379, "On the beginnign and the end of file."},
    {380, "What text should appear on the beginning of file ?:"},
    {381, "What text should appear on the end of file ?:"},
    {382, "Add stamp-line to output file..."},
    {383, "Auto-add a stamp-line while working with subtitles."},
    {384, "Synchronization of text file with video:"},
    {385, "This subtitle was tuned up using Sublira. | http://www.sublira.example/"},
    {386, "Apply changes."},
    {387, "Add stamp-line(s) to current file."},
    {391, "//code page 1252"},
    // The causes of a refused file and the notices of what was left out.
    {180,
     "Line %d is not an SSA v4 event (Dialogue: Marked=0,h:mm:ss.cc,h:mm:ss.cc,...): its times would be read wrongly."},
    {181, "No subtitle could be read from it."},
    {182,
     "Lines that look like times but are not in this format's layout were passed over: %d (the first is line %d)."},
    {183, "Its first line matches none of the eight formats: %s"},
    {184,
     "Its events' Format line is not the SSA v4 one (Format: Marked, Start, End, ...): its times would be read wrongly."},
    {262, "Lines after line %d were not read: a file is read up to that many lines."},
    {263, "Records after the first %d were not taken: that is the most this command takes."},
    {264, "Records dropped: %d."},
    {301,
     "It begins with a %s byte-order mark: Sublira reads ANSI text only. Save it as ANSI text in a text editor first."},
    {302, "Its lines end in LF only: repair its line ends first (Repair, line ends), then open the repaired file."},
    {392, "It begins with a blank line: remove the blank lines at its start in a text editor."},
    {393, "Its first counter, %s, has more than one digit: number its subtitles from 1 in a text editor."},
    {394, "It is an SSA v4+ (ASS) script, which Sublira does not read: its times would be read wrongly."},
    {395, "The frame rate of the file was taken from its first line: %s frames per second."},
};

#undef PROGRESS_CAPTION

// The file's lines, each with its CR LF but split at LF alone, as the
// program's loader splits them.
std::vector<std::string> fileLines()
{
    // Binary mode keeps CR and LF as two bytes on every platform. Text mode on Windows would drop
    // the CR, and the line-end checks would fail on a correct file. A file that cannot be opened
    // raises no error here: it reads as no bytes, the result is an empty vector, and both tests
    // then fail on the missing lines.
    std::ifstream in(SUBLIRA_SOURCE_DIR "/resources/languages/ENGLISH_language.lan", std::ios::binary);
    // The stream-buffer iterators hand over every byte, blanks and line ends included, where
    // formatted reading would skip white space.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The loop ends when start reaches the end of the bytes, so the LF that closes the file does
    // not add an empty line after it. For "a", CR, LF, "b", CR, LF the slices are bytes 0-2 and
    // 3-5, then start is 6 and two lines are returned.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // One past the LF, so that the slice keeps its line end. When no LF is left, the rest of
        // the file becomes the last line without one, and the layout test reports it. In both
        // cases end is greater than start, so the loop moves on and no slice is empty.
        end = end == std::string::npos ? bytes.size() : end + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

// Builds the five characters that open a line: 7 gives "0007:" and 600 gives "0600:". The tests
// compare it with the start of a line and also print it in failure messages. The width is five for
// ids from 0 to 9999, which is what the fixed 5 in both tests relies on.
std::string numberPrefix(int id)
{
    // Four digits, the colon and the closing null take six bytes. A longer number cannot write
    // past the buffer, since snprintf stops at the given size, but from seven digits on the colon
    // would be cut off.
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%04d:", id);
    return prefix;
}

// Compares each line's own number with its position. Because the total is checked first, the loop
// finds what leaves the total right: two lines swapped, or one line split while another was lost.
// The first line reported is then the place where the numbers and positions part.
TEST(EnglishLanguageFile, HasEveryLineNumberedAndEndingInCrLf)
{
    const std::vector<std::string> lines = fileLines();
    // This has to stop the test rather than only record a failure: the loop below reads lines[k -
    // 1] up to kLineCount with no check of its own, and would run past the end of a shorter file.
    // A file that was not found has 0 lines and also ends here.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLineCount));
    for (int k = 1; k <= kLineCount; ++k) {
        const std::string& line = lines[k - 1];
        // compare takes at most the characters the line has, so a line shorter than five bytes
        // counts as different and does not throw.
        EXPECT_EQ(line.compare(0, 5, numberPrefix(k)), 0) << "line " << k << ": " << line;
        // Seven bytes is the shortest correct line: five for the number and colon, two for CR LF.
        // That is a line with an empty text, such as 0317.
        EXPECT_GE(line.size(), 7u) << "line " << k;
        // The last line of the file is held to this too, so the file has to end in CR LF.
        EXPECT_EQ(line.substr(line.size() - 2), "\r\n") << "line " << k;
        // find returns the first CR, so if that one stands just before the final LF there is no
        // other in the line. In "0001:a", CR, "b", CR, LF the size is 10 and the first CR is at 6,
        // not at 8, so the line is reported.
        EXPECT_EQ(line.find('\r'), line.size() - 2) << "stray CR in line " << k;
        // The limit covers the number and the line end as well, which leaves 999 - 7 = 992 bytes
        // for the text itself.
        EXPECT_LE(line.size(), kMaxLineBytes) << "line " << k;
    }
}

// Walks the table, not the file, so a line without a row, such as 0033, is not checked for its
// wording. The rows may stand in any order, as the last group shows. If the lines have shifted,
// many rows fail at once, and the layout test is the better place to look for the cause.
TEST(EnglishLanguageFile, QuotedTextsStandAtTheirNumbers)
{
    const std::vector<std::string> lines = fileLines();
    for (const QuotedText& quoted : kQuotedTexts) {
        // Unlike the layout test, this one does not require the full number of lines, so each row
        // is checked against the file's end before it is looked up. A missing line is recorded as
        // a failure and the loop goes on, so one run reports every row that is wrong.
        if (quoted.id > static_cast<int>(lines.size())) {
            ADD_FAILURE() << "no line for text " << numberPrefix(quoted.id);
            continue;
        }
        const std::string& line = lines[quoted.id - 1];
        // Cuts off the five bytes of number and colon and the two of CR LF: "0002:save" with its
        // line end is 11 bytes, so 4 bytes are taken from position 5, giving "save". The size test
        // comes first because size() - 7 is unsigned and would wrap round on a shorter line; such
        // a line is compared as it is. Whether the bytes cut off were the right ones is left to
        // the layout test.
        const std::string text = line.size() >= 7 ? line.substr(5, line.size() - 7) : line;
        if (quoted.wholeText) {
            // One side is a std::string, so the contents are compared and not the pointers. Blanks
            // count too: text 0362 begins with one and text 0125 ends in two.
            EXPECT_EQ(text, quoted.text) << "text " << numberPrefix(quoted.id);
        } else {
            // Only the length of the quoted words is compared, and what follows them may be
            // anything. A text shorter than the quoted words still fails, because compare then
            // finds the two lengths unequal.
            EXPECT_EQ(text.compare(0, std::string(quoted.text).size(), quoted.text), 0)
                << "text " << numberPrefix(quoted.id) << " " << text;
        }
    }
}

}  // namespace
