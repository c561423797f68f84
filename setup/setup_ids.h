// Resource numbers of setup.exe beside its pages' own.
#pragma once

#define IDB_BACKDROP_STRIP 113
#define IDI_SETUP 114
