#include "ui/small_dialogs/tip_of_the_day/tip_of_the_day_rules.h"

#include "core/text_ids.h"

namespace {

// The longest face name a font description holds, without its end mark.
constexpr std::size_t kLongestFaceName = 31;

}  // namespace

int TipCounter::next()
{
    ++shown_;
    if (shown_ > kTipCount) shown_ = 1;
    return kTextTipsHeader + shown_;
}

bool fontFaceUsable(const std::string& face)
{
    return !face.empty() && face.size() <= kLongestFaceName;
}

int headingFontHeight(int dialogUnitHeight)
{
    return dialogUnitHeight * 3 / 2;
}

int bodyFontHeight(int dialogUnitHeight)
{
    return dialogUnitHeight * 6 / 5;
}
