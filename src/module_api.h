#pragma once

// The one boundary between the Pelmora program and the application module data/app.so.
// Both sides are built from this tree with the same compiler and the same Qt, so plain C++
// pointers cross it; the entry points themselves are unmangled so the program can look them up.
//
// Order of a run:
//   1. The program creates the QApplication, its main window and the two platform plugins.
//   2. pelmora_module_abi_version() must equal PELMORA_MODULE_ABI_VERSION, or the program stops.
//   3. pelmora_module_start(context) returns the root widget, which the program places into the
//      main window and owns from then on; null means the module could not start, and
//      pelmora_module_last_error() says why. Start runs before the window is shown and before
//      the event loop runs: work that should follow the first paint belongs in the event loop.
//   4. When the window has closed, the program destroys it (the root widget with it), then calls
//      pelmora_module_stop(), and only then lets go of the plugins. The module is never unloaded.

class FileDialogs;
class ProtectedStore;
class QWidget;

#define PELMORA_MODULE_ABI_VERSION 1

// Owned by the program; the pointer given to pelmora_module_start stays valid until
// pelmora_module_stop() returns.
struct PelmoraHostContext {
    int abiVersion;  // PELMORA_MODULE_ABI_VERSION of the program's build
    // The command-line arguments as UTF-8 texts, without the program path (argc is 0 when there
    // are none); they stay valid until pelmora_module_stop() returns.
    int argc;
    const char *const *argv;
    // The platform plugins, owned by the program and valid until pelmora_module_stop() returns.
    FileDialogs *fileDialogs;
    ProtectedStore *protectedStore;
};

extern "C" {
int pelmora_module_abi_version();
QWidget *pelmora_module_start(const PelmoraHostContext *context);
// UTF-8, one sentence; empty while nothing failed. Valid until the next call into the module.
const char *pelmora_module_last_error();
void pelmora_module_stop();
}

// Names the program looks up.
#define PELMORA_MODULE_ABI_VERSION_SYMBOL "pelmora_module_abi_version"
#define PELMORA_MODULE_START_SYMBOL "pelmora_module_start"
#define PELMORA_MODULE_LAST_ERROR_SYMBOL "pelmora_module_last_error"
#define PELMORA_MODULE_STOP_SYMBOL "pelmora_module_stop"

using PelmoraModuleAbiVersionFn = int (*)();
using PelmoraModuleStartFn = QWidget *(*)(const PelmoraHostContext *);
using PelmoraModuleLastErrorFn = const char *(*)();
using PelmoraModuleStopFn = void (*)();
