// GoogleTest built from the system's sources for the Windows driver. Compiled
// through this file so the object lands inside the build tree.
#include "src/gtest-all.cc"
