#pragma once

#include <QColor>

// The fixed colours of a document sheet on screen; only the desk follows the theme.
namespace PaperColours {
inline const QColor paper{0xFF, 0xFB, 0xF4};
inline const QColor ink{0x1C, 0x19, 0x17};
inline const QColor navy{0x1E, 0x3A, 0x5F};
inline const QColor gold{0xB0, 0x89, 0x3A};
inline const QColor muted{0x57, 0x53, 0x4E};
inline const QColor labelFill{0xF3, 0xEE, 0xE4};
inline const QColor tableGrid{0xD6, 0xD3, 0xD1};
inline const QColor seal{0xC2, 0x3B, 0x32};
inline const QColor deskLight{0xE7, 0xE2, 0xD8};
inline const QColor deskDark{0x2A, 0x27, 0x23};
}  // namespace PaperColours
