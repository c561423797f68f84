// Work files held in memory behave as the same files on disk would: the
// modes, positions, sizes, deletion, and the disk for every other path.
#include "platform/memory_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <unistd.h>

#include "formats/standard_file.h"

namespace {

// Points the library at a folder that does not exist, so a work file that can be written and read
// back must be living in memory and not on the disk.
class MemoryFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without streams over memory there is nothing to test, and the opens below would fail on
        // the missing folder, so the test is skipped and not failed.
        if (!holdFilesInMemory(folder_)) GTEST_SKIP() << "this C library makes no streams over memory";
    }
    // Ends the holding after each test, so one test's files do not show up in the next.
    void TearDown() override { releaseFilesInMemory(); }

    std::string path(const char* name) const { return folder_ + "/" + name; }
    // A failed read is recorded with its path, and the bytes then go on to the caller's own
    // comparison.
    static std::string contents(const std::string& path)
    {
        std::string bytes;
        EXPECT_TRUE(readFileBytes(path, bytes)) << path;
        return bytes;
    }

    // A folder that does not exist: nothing of it may reach the disk.
    const std::string folder_ = "/nonexistent-sublira-folder/work";
};

TEST_F(MemoryFilesTest, FilesUnderTheFolderAreReadWrittenAndDeletedLikeDiskFiles)
{
    const std::string work = path("_SL_TMP_STANDATD_FILE_1.tmp");
    EXPECT_TRUE(isHeldInMemory(work));
    // The folder name is a plain prefix of this path too, so a match on the prefix without the
    // following slash would wrongly claim it.
    EXPECT_FALSE(isHeldInMemory(folder_ + "-other/file"));
    EXPECT_EQ(openFile(work, "rb"), nullptr) << "a file not yet written is missing";

    {
        File file(work, "wb");
        ASSERT_TRUE(file);
        // More than one block, so that a record crosses from one to the next.
        const std::string line(70000, 'x');
        EXPECT_TRUE(file.write(line));
        EXPECT_TRUE(file.write("\r\n"));
    }
    EXPECT_TRUE(fileExists(work));
    // 70000 letters and the two bytes of CR LF.
    EXPECT_EQ(fileSize(work), 70002u);
    EXPECT_EQ(contents(work), std::string(70000, 'x') + "\r\n");

    {
        File file(work, "ab");
        EXPECT_TRUE(file.write("end\r\n"));
    }
    // The content already ends in a line end, so this call must add nothing.
    ensureFinalLineEnd(work);
    EXPECT_EQ(contents(work).substr(70000), "\r\nend\r\n");

    {
        File file(work, "r+b");
        // Five bytes back from the end is the start of "end\r\n"; writing three bytes there
        // replaces the word and keeps its line end.
        ASSERT_EQ(std::fseek(file.get(), -5, SEEK_END), 0);
        EXPECT_TRUE(file.write("END"));
    }
    EXPECT_EQ(contents(work).substr(70000), "\r\nEND\r\n");

    {
        File file(work, "w+b");  // truncates
        EXPECT_TRUE(file.write("new"));
        ASSERT_EQ(std::fseek(file.get(), 5, SEEK_SET), 0);
        EXPECT_TRUE(file.write("!"));  // past the end: the gap reads as zero bytes
    }
    // "new" fills bytes 0 to 2 and the "!" lands on byte 5, so bytes 3 and 4 are the gap. The
    // length 6 is given because a string built from the bare literal would stop at the first zero
    // byte.
    EXPECT_EQ(contents(work), std::string("new\0\0!", 6));

    removeFile(work);
    EXPECT_FALSE(fileExists(work));
    EXPECT_EQ(fileSize(work), 0u);
    EXPECT_FALSE(deleteFile(work));
}

TEST_F(MemoryFilesTest, EachStreamHasItsOwnPositionAndADeletedFileStaysReadableWhileOpen)
{
    const std::string work = path("copy.tmp");
    {
        File file(work, "wb");
        file.write("first line\r\nsecond line\r\n");
    }
    // Both streams are opened before the deletion, since a deleted name can no longer be opened.
    File reader(work, "rb");
    File other(work, "rb");
    // The sixth byte stays zero and ends the text for EXPECT_STREQ after a read of five.
    char bytes[6] = {};
    ASSERT_EQ(std::fread(bytes, 1, 5, reader.get()), 5u);
    EXPECT_STREQ(bytes, "first");
    removeFile(work);
    EXPECT_FALSE(fileExists(work));

    LineReader lines(other.get());
    std::string line;
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "first line\r\n") << "the second stream starts at the beginning";
    // The first stream goes on from offset 5, unmoved by the line read through the second stream.
    ASSERT_EQ(std::fread(bytes, 1, 5, reader.get()), 5u);
    EXPECT_STREQ(bytes, " line");
}

TEST_F(MemoryFilesTest, OtherPathsAndReleasedFilesAreOnDisk)
{
    const std::string work = path("result.tmp");
    {
        File file(work, "wb");
        file.write("held");
    }
    // mkstemp replaces the six X in place and creates the file, so the copy below overwrites an
    // existing, empty file. Its descriptor is closed at once because the rest works by path.
    char diskName[] = "/tmp/sublira-memory-files-XXXXXX";
    const int descriptor = mkstemp(diskName);
    ASSERT_GE(descriptor, 0);
    close(descriptor);
    const std::string disk = diskName;
    copyFileOver(work, disk);
    EXPECT_EQ(contents(disk), "held") << "a held file is copied to the disk";
    removeFile(disk);
    EXPECT_FALSE(fileExists(disk));

    // After the release the same path means the disk again: the held content is gone, and even a
    // write fails for want of the folder.
    releaseFilesInMemory();
    EXPECT_FALSE(isHeldInMemory(work));
    EXPECT_EQ(openFile(work, "rb"), nullptr);
    EXPECT_EQ(openFile(work, "wb"), nullptr) << "its folder does not exist on disk";
}

}  // namespace
