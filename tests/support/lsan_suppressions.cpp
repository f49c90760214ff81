// fontconfig keeps the configuration it parsed on first use for the whole
// process and frees it only in FcFini, which the game never needs to call.
// LeakSanitizer would report it at the exit of every program that draws
// text; naming it here keeps a leak of our own easy to see. Linked into the
// test programs, the fuzzer and sanitized builds of the game; without the
// sanitizer nothing calls it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
