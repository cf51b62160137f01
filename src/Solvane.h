#pragma once

// The application: start-up sequence and the first screen.
class Solvane
{
public:
    static int run(int argc, char *argv[]);
};
