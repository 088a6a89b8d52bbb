// Read by the sanitizers' runtimes at start, so that a checked program behaves the same however it is started.
extern "C" {

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// These system libraries keep process-wide caches that they never free.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libdbus-1\n"
           "leak:libglib-2.0\n"
           "leak:libgobject-2.0\n";
}
}
