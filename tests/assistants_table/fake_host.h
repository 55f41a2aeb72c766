#pragma once
// The fake host moved to tests/support; this name stays for the tests that include it.
#include "support/fake_host.h"
