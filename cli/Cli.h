// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "cli/CliErrors.h"

#include <cstdio>
#include <span>

namespace pelbrook {

class Converter;

// Runs the command-line converter on the arguments after the program name and returns
// its exit status. Results go to `out`, messages to `err`; a batch reads `in`. A failed
// read or write, or running out of memory, ends the run with a message and status 1.
int runCli(std::span<char* const> args, std::FILE* in, std::FILE* out, std::FILE* err, bool inputIsTerminal);

// Converts every line VALUE<TAB>FROM<TAB>TO of `in` into exactly one line of `out`: the
// result, or "error: " and the message. Returns the worst status of any line; raises
// StreamError when a read or write fails.
ExitStatus convertLines(Converter& converter, std::FILE* in, std::FILE* out);

}  // namespace pelbrook
