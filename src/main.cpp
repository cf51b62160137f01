/*
 * Hands the command line to Solvane::run and returns its result as the exit code.
 */
#include "Solvane.h"

int main(int argc, char *argv[])
{
    return Solvane::run(argc, argv);
}
