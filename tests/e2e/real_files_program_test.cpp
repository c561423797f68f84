// The program on some of the most awkward real files of the shared
// collection, as a user meets them: opened, moved one second later (25
// frames for MicroDVD, 10 tenths for MPL2) through the move-time dialog, saved under a new
// name, and held byte for byte against what sublira-cli writes for the same
// file: a header kept, a Unicode mark kept, a frame-rate line left first.
// Each is given the CR LF line ends a Windows user's copy has.
#include <cctype>
#include <ostream>

#include "operations/move_time/move_time_dialog_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;
using namespace documents;

struct AwkwardFile {
    const char* path;  // under realworld/ of the shared collection
    int count;         // MicroDVD and MPL2: the count form, 25 frames or 10 tenths; else 0
};

inline std::ostream& operator<<(std::ostream& out, const AwkwardFile& file)
{
    return out << file.path;
}

class RealFilesProgramTest : public CommandDialogTest, public ::testing::WithParamInterface<AwkwardFile> {};

namespace {

const AwkwardFile kAwkwardFiles[] = {
    {"files\\120__mantas__sub_viewer_with_headers.sub", 0},  // UTF-8 with a mark, SubViewer 2 header
    {"files\\038__alexpoint__HP2.ssa", 0},                   // SSA styles and events, Windows-1252
    {"files\\046__alexpoint__battlestar.galactica.s03e09.ws.dsr.xvid-orenji.eng.sub", 0},  // SubViewer 2
    // MPL2 under an .srt name, with MicroDVD colour and size codes in its texts.
    {"files\\034__alexpoint__Game_of_Thrones_-_03x05_-_Kissed_by_Fire.2HD.English.HI.C.orig.Addic7ed.com.srt", 10},
    {"files\\032__alexpoint__Gangs-of-New-York-DVD-Deadman-2.sub", 25},  // MicroDVD from frame 1
    {"repro\\s4_mdvd_fps_line.sub", 25},                                 // a frame-rate line first
};

// The file as a Windows user has it: the collection keeps the line ends its
// repositories normalised to LF.
std::string withCrLf(const std::string& bytes)
{
    std::string windows;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) windows += '\r';
        windows += bytes[i];
    }
    return windows;
}

}  // namespace

TEST_P(RealFilesProgramTest, MovedOneSecondLaterAndSavedAsTheCommandLineWritesIt)
{
    const std::string real = sharedFile(std::string("realworld\\") + GetParam().path);
    ASSERT_NE(GetFileAttributesA(real.c_str()), INVALID_FILE_ATTRIBUTES) << real;
    launch();
    const std::string name = real.substr(real.find_last_of('\\') + 1);
    HWND dialog = openCommandDialogOn(IDM_MOVE_TIME, name, withCrLf(fileBytes(real)));
    ASSERT_NE(dialog, nullptr);
    const int count = GetParam().count;
    if (count > 0)
        scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_THUMBTRACK, count);
    else
        scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_LINERIGHT);
    ASSERT_TRUE(isEnabled(dialog, IDOK));
    holdForScreenshot();
    const std::string saved = okAndSaveResult(dialog);
    EXPECT_EQ(saved, commandLineResult({"shift", source(), "--by", count > 0 ? std::to_string(count) : "+0:00:01"}));
}

INSTANTIATE_TEST_SUITE_P(Awkward, RealFilesProgramTest, ::testing::ValuesIn(kAwkwardFiles),
                         [](const ::testing::TestParamInfo<AwkwardFile>& info) {
                             std::string name = std::to_string(info.index) + "_";
                             const std::string path = info.param.path;
                             for (char c : path.substr(path.find('\\') + 1, 12))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
