// Leaks of the system libraries, not of the game, which they keep for the
// whole process: fontconfig the configuration it parsed on first use (freed
// only in FcFini), and libdbus the connection SDL opens for the session's
// screensaver and input methods (freed only in dbus_shutdown), and libpulse
// what it keeps of a connection to a sound server that went away.
// LeakSanitizer would report them at the exit of every program that draws
// text or opens a window; naming them here keeps a leak of our own easy to
// see. The sanitizer's runtime calls it: linked into the test programs, the
// fuzzer and sanitized builds of the game and its tools (the library
// pompel_lsan_suppressions); without the sanitizer nothing calls it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\nleak:libpulse.so\n";
}
