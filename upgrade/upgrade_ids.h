// Program-wide resources of upgrade.exe.
#pragma once

#define IDI_UPGRADE 1
