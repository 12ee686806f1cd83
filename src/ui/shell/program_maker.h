/*
 * Supplies the fixed texts that name the program, its maker and the contact details; the functions
 * are inline so that several sources can include them without duplicate definitions.
 */
#pragma once

#include <QString>

// Who makes the program, as the side rail and the about dialog show it.
namespace ProgramMaker {

inline QString title() { return QStringLiteral("Vantorel PELMORA"); }
// For display, without a scheme; webUrl adds the scheme that an absolute link needs, so change
// both together.
inline QString webAddress() { return QStringLiteral("www.vantorel.co.kr"); }
inline QString webUrl() { return QStringLiteral("https://www.vantorel.co.kr"); }
inline QString authorName() { return QStringLiteral("Vantorel 개발팀"); }
inline QString authorPhone() { return QStringLiteral("02-0000-0000"); }
inline QString companyPhone() { return QStringLiteral("02-0000-0001"); }
inline QString company() { return QStringLiteral("VANTOREL"); }
inline QString companyEmail() { return QStringLiteral("support@vantorel.co.kr"); }
inline QString country() { return QStringLiteral("South KOREA"); }
inline QString rights() { return QStringLiteral("Copyright © VANTOREL. All rights reserved."); }

}  // namespace ProgramMaker
