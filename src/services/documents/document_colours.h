#pragma once

#include "theme/app_colors.h"

// The colours documents are drawn in. Paper is light: a sheet or page saved from a dark screen
// would print as a black block and read badly on any other screen.
class DocumentColours {
public:
    DocumentColours() = delete;

    // The screen's preset when it is light; the light "white" preset for a dark one.
    static AppColors of(const AppColors &screen);
};
