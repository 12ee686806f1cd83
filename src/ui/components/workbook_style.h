#pragma once

struct ShellContext;

// Workbooks take their styling from the screen that writes them; bind right before building one.
class WorkbookStyle {
public:
    WorkbookStyle() = delete;

    static void bind(const ShellContext &context);
};
