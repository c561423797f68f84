// Program-wide resources of Cinevue.exe.
#pragma once

#define IDI_CINEVUE 1
