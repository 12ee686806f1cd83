#pragma once

#include <QString>

#include <optional>

// Looks at the module file before the dynamic loader does: a file cut short (an interrupted
// copy or download) or one that is no shared library for this machine can make the loader
// touch pages past the end of the file and end the program, so such a file is refused first.
class ModuleFileCheck {
public:
    ModuleFileCheck() = delete;

    // Why the file cannot be a loadable module, as a Korean sentence; none when it looks whole.
    static std::optional<QString> problem(const QString &path);
};
