#pragma once

class AppearanceController;
class HrController;

// The two state holders of the run, handed to every screen the shell makes.
struct ShellContext {
    HrController &hr;
    AppearanceController &appearance;
};
