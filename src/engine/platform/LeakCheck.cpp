// Keeps the leak checker of the sanitizer build to our own memory.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

// The graphics driver is unloaded with its context and never frees its globals. Left loaded, it still points at them.
int dlclose(void* /*library*/) { return 0; }

// What it loses each time it is set up again.
const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }
}

#endif
