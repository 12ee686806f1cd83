#pragma once

struct ShellContext;

// Workbooks take their colours from the theme of the screen that writes them, in their light
// document form; bind right before building one.
class WorkbookStyle {
public:
    WorkbookStyle() = delete;

    static void bind(const ShellContext &context);
};
