#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One issued certificate with its holder's name and number.
struct CertificateIssue {
    qint64 id = 0;
    qint64 employeeId = 0;
    QString certType;
    std::optional<QString> purpose;
    QString issuedDate;
    std::optional<QString> submitTo;
    std::optional<QString> docNo;
    std::optional<QString> employeeName;  // joined
    std::optional<QString> employeeNo;    // joined
};
