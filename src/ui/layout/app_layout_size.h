#pragma once

// The window width classes, narrowest first.
enum class AppLayoutSize { compact, medium, expanded, large };
