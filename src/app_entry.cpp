// The module's exported entry points; everything else stays hidden inside app.so.
extern "C" __attribute__((visibility("default"))) int pelmora_module_abi_version() { return 1; }
