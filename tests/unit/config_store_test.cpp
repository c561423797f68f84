/*
 * Checks how the settings are read, written, moved and deleted, and how the start-up state is
 * built from them. The tests run on a fake store: a test fills fake.values or calls configSet,
 * then looks at the returned text, the store and the shared appState().
 */
#include "core/config_store.h"

#include "core/language_setup.h"
#include "tests/unit/test_support.h"

using ConfigStoreTest = SubliraTest;

TEST_F(ConfigStoreTest, MissingValuesReadAsEmptyAndSwitchesAsOn)
{
    EXPECT_EQ(configGet("_CNF_ASK_4"), "");
    EXPECT_TRUE(switchOn("_CNF_ASK_4"));
    configSet("_CNF_ASK_4", "1");
    EXPECT_FALSE(switchOn("_CNF_ASK_4"));
    EXPECT_EQ(configInt("NUMBER_OF_SAVED_FILES"), 0);
    configSet("NUMBER_OF_SAVED_FILES", "-5");
    EXPECT_EQ(configInt("NUMBER_OF_SAVED_FILES"), -5);
    // "-5" is two characters, so the stored size leaves out a terminating zero.
    EXPECT_EQ(fake.storedBytes["NUMBER_OF_SAVED_FILES"], 2u);
}

TEST_F(ConfigStoreTest, MoveLeavesTheTextInTheSharedBufferAndRemovesTheSource)
{
    configSet("LDIR1", "C:\\films\\");
    configMove("LDIR1", "LDIR2");
    EXPECT_EQ(configGet("LDIR2"), "C:\\films\\");
    EXPECT_EQ(fake.values.count("LDIR1"), 0u);
    EXPECT_EQ(appState().textBuffer, "C:\\films\\");
    configDelete("LDIR7");  // a missing value is no error
}

TEST_F(ConfigStoreTest, MissingKeyShowsTheReinstallMessageAndEndsWithCodeZero)
{
    fake.keyExists = false;
    try {
        configGet("PATH");
        // The end of the program arrives as a thrown ProcessExit, so the test goes on and can look
        // at the message shown before it.
        FAIL() << "the program must end";
    } catch (const ProcessExit& exit) {
        EXPECT_EQ(exit.code, 0);
    }
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].caption, "Can't run program.");
    // rfind with position 0 matches at the beginning only, so the text must start with these words
    // and may go on freely.
    EXPECT_EQ(fake.messages[0].text.rfind("Reinstall Sublira - registry is corrupted !\r\n\r\n", 0), 0u);
    EXPECT_EQ(fake.messages[0].icon, Icon::Error);
    EXPECT_EQ(fake.messages[0].owner, nullptr);
}

TEST_F(ConfigStoreTest, StartupSettingsBuildTheTitle)
{
    fake.values = {{"PATH", "C:\\Program Files\\Sublira"},
                   {"LANGUAGE", "C:\\Program Files\\Sublira\\languages\\ENGLISH_language.lan"},
                   {"VERSION_TODISPLAY", "2.9"}};
    languageSetup(nullptr, LanguageSetupMode::LoadStartupSettings);
    EXPECT_EQ(appState().installFolder, "C:\\Program Files\\Sublira");
    EXPECT_EQ(appState().titleText, "Sublira 2.9");
    EXPECT_EQ(appState().languageFilePath, "C:\\Program Files\\Sublira\\languages\\ENGLISH_language.lan");
}
