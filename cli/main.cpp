// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/Cli.h"

#include <unistd.h>

int main(int argc, char** argv)
{
    return pelbrook::runCli({argv + 1, argv + argc}, stdin, stdout, stderr, isatty(STDIN_FILENO) != 0);
}
