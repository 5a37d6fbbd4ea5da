// The temporary directory helper lives in tests/support/temp_directory.h;
// this name stays for the tests that include it from here.
#pragma once

#include "support/temp_directory.h"
