/*
 * Gives the declared web and contact addresses their values, and builds a displayable registry
 * path by joining the hive's name and the key it is given.
 */
#include "core/product.h"

const char* const kHomePage = "http://www.sublira.example/";
const char* const kForumPage = "http://www.sublira.example/forum/";
const char* const kTranslationPage = "http://www.sublira.example/translate/";
const char* const kDonationPage = "http://www.sublira.example/donate/";
const char* const kDonationPagePolish = "http://www.sublira.example/pl/darowizna/";
const char* const kContactAddress = "contact@sublira.example";

std::string machineKeyName(const char* key)
{
    return std::string("HKEY_LOCAL_MACHINE\\") + key;
}
