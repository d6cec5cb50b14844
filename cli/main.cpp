// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/Cli.h"

#include <unistd.h>

#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return pelbrook::runCli(args, stdin, stdout, stderr, isatty(STDIN_FILENO) != 0);
}
