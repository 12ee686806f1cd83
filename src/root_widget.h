#pragma once

struct PelmoraHostContext;
class QWidget;

// The module's root widget for the main window, built once at start; the program owns it.
// May throw; the module entry turns a failure into a refused start.
QWidget *createRootWidget(const PelmoraHostContext &context);
