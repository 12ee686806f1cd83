/*
 * Plain data holder whose text fields start empty; only the seal image can be marked absent,
 * through its optional.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The one company profile that documents print.
struct CompanyProfile {
    QString name;
    QString nameEn;
    QString businessNo;
    QString address;
    QString phone;
    QString issuerDept;
    QString issuerName;
    QString representative;
    QString businessType;
    QString businessItem;
    std::optional<QByteArray> sealPng;
};
