// Keeps the leak checker of the sanitizer build to our own memory.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

// The graphics driver is unloaded with its context and never frees its globals. Left loaded, it still points at them.
int dlclose(void* /*library*/) { return 0; }

// What it, and the desktop bus behind a window, lose each time they are set up.
const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libdbus-1.so\n";
}

const char* __lsan_default_options() { return "print_suppressions=0"; }
}

#endif
