#pragma once

struct AppColors;

// Workbooks take their colours from the theme of the screen that writes them, in their light
// document form; bind right before building one.
class WorkbookStyle {
public:
    WorkbookStyle() = delete;

    // `screenTheme` is the preset of the theme the screens show.
    static void bind(const AppColors &screenTheme);
};
