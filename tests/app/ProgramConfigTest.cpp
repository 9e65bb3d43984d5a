/*
 * Proves no more than that app/ProgramConfig.h compiles within a test.
 */
#include "app/ProgramConfig.h"
#include <gtest/gtest.h>
TEST(ProgramConfig, placeholder) { SUCCEED(); }
