// The pools the pool tests make for themselves keep their chunks for ever, as every pool
// does, and are then dropped: not a leak of the code under test.
extern "C" const char* __lsan_default_suppressions() { return "leak:StringPool_*_Test::TestBody\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
