// Whether two names the command line was given stand for one file, however
// they are written: the same file on disk (inode, or the file index on
// Windows) when it exists, else the same full path (without regard to case
// on Windows). "-" is standard input or output and only the same as "-".
#pragma once

#include <string>

bool sameFile(const std::string& first, const std::string& second);
