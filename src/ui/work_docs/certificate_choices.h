#pragma once

#include <QString>
#include <QStringList>

class QComboBox;

// The kinds and purposes a certificate is issued with, shared by the issue tab and the page.
namespace CertificateChoices {

inline const QString other = QStringLiteral("기타");

QString kindLabel(const QString &kind);
QStringList purposePresets();
void fillKinds(QComboBox &box);
void fillPurposes(QComboBox &box);
// The purpose choice, or for "기타" the trimmed own text ("기타" when that is empty).
QString purposeText(const QString &choice, const QString &ownText);

}  // namespace CertificateChoices
