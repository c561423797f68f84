// The donation request's countdown in NUMBER_OF_SAVED_FILES: each save
// lowers it, the request appears at start-up below -4, and closing the
// request starts the count again, or stops it for good.
#pragma once

// The request is due at start-up.
bool donationDueAtStartup();
// The Polish wording (and page) when the installer's language was Polish.
bool donationInPolish();
// The user asked never to be asked again.
bool donationNeverAskStored();
// Stores the answer: 15 saves until the next request, or never again.
void storeDonationAnswer(bool neverAskAgain);
// The web page the request's buttons open.
const char* donationPage();
