/*
 * Runs the linked tests under the application object without extra preparation.
 */
#include "tests/AppTestRun.h"

int main(int argc, char** argv)
{
    return runAppTests(argc, argv);
}
