// Linked into the sanitizer build's executables only. The leak checker runs after the GL and sound drivers have
// been unloaded, when it can no longer tell whose allocations it sees; keeping every library loaded lets the
// suppressions name them.
extern "C" int dlclose(void*) { return 0; }
