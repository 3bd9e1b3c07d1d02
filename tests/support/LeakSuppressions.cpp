#ifdef QUELBOR_SANITIZE

/// An OpenGL window leaks inside dbus and Mesa.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:_dri.so\n";
}

/// Libraries stay loaded, because the leak checker cannot name one that has gone.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
