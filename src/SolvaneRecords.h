#pragma once

// The app state, the facades and the records are built on another branch; the
// shell's moves that need them compile in once they are present.
#if __has_include("ModelLocator.h") && __has_include("service/UserManager.h") && __has_include("util/CloneUtil.h") \
    && __has_include("service/BookingManager.h") && __has_include("ServiceControl.h")
#define SOLVANE_HAS_RECORDS 1
#else
#define SOLVANE_HAS_RECORDS 0
#endif
