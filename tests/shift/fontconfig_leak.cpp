// fontconfig keeps the configuration it parsed on first use for the whole
// process and frees it only in FcFini, which nothing here calls. LeakSanitizer
// would report it at exit from every test program that draws text; naming
// it here keeps a leak of our own easy to see. Without the sanitizer this
// function is never called.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
