// Pelbrook unit conversion utility. Licensed under the MIT licence.
// LeakSanitizer reads these at start-up: fontconfig, which Qt loads for the widget tests,
// keeps a few allocations for the life of the process.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
