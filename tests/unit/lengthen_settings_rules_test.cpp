/*
 * Checks the conversions between three forms of the lengthen settings: stored texts, the fields
 * and boxes of the dialog, and the numbers a run uses. fieldsToShow fills the fields from stored
 * texts or, where there are none, from the current settings. settingsFromFields parses them or
 * names a bad field, and valuesToStore turns them back into stored texts, which fieldsToShow must
 * be able to read again.
 */
#include "operations/repair/lengthen_settings_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LengthenFields typed(const std::string& base, const std::string& perChar, const std::string& lines,
                     const std::string& chars, bool join = true, bool limitChars = true)
{
    LengthenFields fields;
    fields.base = base;
    fields.perChar = perChar;
    fields.maxLines = lines;
    fields.maxChars = chars;
    fields.join = join;
    fields.limitChars = limitChars;
    return fields;
}

TEST(LengthenSettingsRules, ShowsStoredTextsAfterTheirPrefixAndChecksTheBoxOfTak)
{
    const LengthenSettings current;
    EXPECT_EQ(fieldsToShow({"12", "0.75", "TAK 2", "NIE 60"}, current), typed("12", "0.75", "2", "60", true, false));
    // A stored text is shown as it was typed, not as its value.
    EXPECT_EQ(fieldsToShow({"012", "1", "NIE 4", "TAK 0"}, current), typed("012", "1", "4", "0", false, true));
    // A prefix with nothing after it, or a value shorter than its prefix.
    EXPECT_EQ(fieldsToShow({"8", "0.5", "TAK ", "NI"}, current), typed("8", "0.5", "", "", true, false));
}

TEST(LengthenSettingsRules, ShowsTheProcessSettingsWhereNothingIsStoredWithBothBoxesChecked)
{
    EXPECT_EQ(fieldsToShow({}, LengthenSettings{}), defaultFields());
    LengthenSettings current;
    current.baseTpos = 15;
    current.tposPerChar = 0.25f;
    current.maxLines = 0;
    current.maxChars = 120;
    // 0.25 is shown with one decimal, as "0.2". A line limit of 0 is shown as "0" and its box is
    // still checked.
    EXPECT_EQ(fieldsToShow({}, current), typed("15", "0.2", "0", "120"));
    EXPECT_EQ(defaultFields(), typed("8", "0.5", "3", "90"));
}

TEST(LengthenSettingsRules, TypedFieldsBecomeTheRunsSettings)
{
    // Starts as Base, so the check after the call proves that good input sets it to None.
    LengthenField bad = LengthenField::Base;
    LengthenSettings settings = settingsFromFields(typed(" 10 ", "0.7", "2", "80"), bad);
    EXPECT_EQ(bad, LengthenField::None);
    EXPECT_EQ(settings.baseTpos, 10);
    EXPECT_FLOAT_EQ(settings.tposPerChar, 0.7f);
    EXPECT_EQ(settings.joinAllowed, 1);
    EXPECT_EQ(settings.maxLines, 2);
    EXPECT_EQ(settings.maxChars, 80);

    // Unchecked boxes turn their limits off and their fields are not read.
    settings = settingsFromFields(typed("8", ".5", "many", "", false, false), bad);
    // "many" and the empty text would be reported if their boxes were checked. ".5" needs no digit
    // before the point.
    EXPECT_EQ(bad, LengthenField::None);
    EXPECT_FLOAT_EQ(settings.tposPerChar, 0.5f);
    EXPECT_EQ(settings.joinAllowed, 0);
    EXPECT_EQ(settings.maxLines, 0);
    EXPECT_EQ(settings.maxChars, 0);
}

TEST(LengthenSettingsRules, NamesTheFirstFieldThatIsNotANumber)
{
    struct Case {
        LengthenFields fields;
        LengthenField bad;
    };
    // A sign, a trailing letter, an inner space, a decimal comma, an exponent and a lone point all
    // fail, while 1001 and 99999999999 are refused for their size. In the last row all four fields
    // are bad and the first in field order is named.
    const std::vector<Case> cases = {
        {typed("abc", "0.5", "3", "90"), LengthenField::Base},
        {typed("8x", "0.5", "3", "90"), LengthenField::Base},
        {typed("-1", "0.5", "3", "90"), LengthenField::Base},
        {typed("", "0.5", "3", "90"), LengthenField::Base},
        {typed("99999999999", "0.5", "3", "90"), LengthenField::Base},
        {typed("8", "0,5", "3", "90"), LengthenField::PerChar},
        {typed("8", "1e3", "3", "90"), LengthenField::PerChar},
        {typed("8", "1001", "3", "90"), LengthenField::PerChar},
        {typed("8", ".", "3", "90"), LengthenField::PerChar},
        {typed("8", "0.5", "three", "90"), LengthenField::MaxLines},
        {typed("8", "0.5", "3", "9 0"), LengthenField::MaxChars},
        {typed("x", "y", "z", "w"), LengthenField::Base},
    };
    for (const Case& c : cases) {
        LengthenField bad = LengthenField::None;
        settingsFromFields(c.fields, bad);
        EXPECT_EQ(bad, c.bad)
            << c.fields.base << " / " << c.fields.perChar << " / " << c.fields.maxLines << " / " << c.fields.maxChars;
    }
}

TEST(LengthenSettingsRules, StoresTheTextsAsTypedAndTheLimitsBehindTheirBoxesPrefix)
{
    // The leading space and the last zero must survive, so the texts cannot be rebuilt from parsed
    // numbers. The cleared join box puts NIE before the line limit, the checked one TAK before the
    // character limit.
    const StoredLengthenValues stored = valuesToStore(typed(" 10", "0.70", "2", "80", false, true));
    EXPECT_EQ(stored.base, " 10");
    EXPECT_EQ(stored.perChar, "0.70");
    EXPECT_EQ(stored.maxLines, "NIE 2");
    EXPECT_EQ(stored.maxChars, "TAK 80");
    // What is stored is what the dialog shows next time.
    EXPECT_EQ(fieldsToShow(stored, LengthenSettings{}), typed(" 10", "0.70", "2", "80", false, true));
}

}  // namespace
