#include "core/product.h"

const char* const kHomePage = "http://www.sublira.example/";
const char* const kForumPage = "http://www.sublira.example/forum/";
