// Leaks inside freexl itself, on damaged .xls files that it still opens (a few bytes each open;
// tests/fixtures/hostile/xls-fuzz-leak-*.xls).  They cannot be mended from outside the library
// and they are bounded, so the core tests under LeakSanitizer do not fail on them; leaks of our
// own code still do.  LeakSanitizer asks for this function by name; other builds never call it.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfreexl.so\n";
}
