// Linked into sanitizer builds only. The GL driver keeps memory in globals, which the leak check would take for leaks
// once the driver is unloaded.
extern "C" int dlclose(void*) { return 0; }
