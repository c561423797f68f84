// The convert dialog's rules that need no window: which conversions lose
// end times, when a frame rate is asked for and how the frame-rate box is
// read, and where the SSA settings panel goes beside the dialog.
#pragma once

#include <string>

// The frame-rate box's text when the dialog opens.
extern const char* const kDefaultFrameRateText;

// True when the source keeps end times (MicroDVD, MPL2, SRT, SSA,
// SubViewer 2) that the target cannot hold ("00:00:00", "0:00:00",
// SubViewer 1): the user is asked first.
bool losesEndTimes(int sourceFormat, int targetFormat);
// True when MicroDVD (frames) is on either side: the frame rate converts
// between frames and time.
bool needsFrameRate(int sourceFormat, int targetFormat);

// The number the box holds: optional blanks, an optional sign, digits with
// "." as the decimal point, an optional exponent and optional blanks, and
// nothing else. A text that is not such a number gives 0, which no
// conversion takes: "25,5" (text 0074 asks for "." in place of ","),
// "24fps" and "abc" are refused alike, never read in part.
double frameRateFromText(const std::string& text);
// The conversion factor of a value read from the box; false when it is no
// finite positive number that a float holds as a normal number (0, -5,
// "inf", "nan", 1e39, 1e-50): such a factor would write garbage times.
bool conversionFactorOf(double value, float& factor);

// A rectangle in screen pixels.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The dialog while the SSA panel is shown: 270 pixels wider, its left edge
// 135 pixels further left, top and height unchanged.
ScreenRect widenedForSsaPanel(const ScreenRect& dialog);
// The panel's place in the widened dialog: 270 pixels from its right edge,
// 30 below its top, 255 wide and 40 less high than the dialog. A dialog laid
// out from the right (`fromTheRight`) has its own controls on the right, so
// the panel takes the mirrored place, 270 pixels from its left edge.
ScreenRect ssaPanelPlace(const ScreenRect& dialog, bool fromTheRight = false);
