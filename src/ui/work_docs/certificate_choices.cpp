/*
 * Supplies the certificate kinds and purposes as combo box entries, with the stored value as item
 * data, and turns the user's pick back into a purpose text.
 */
#include "ui/work_docs/certificate_choices.h"

#include "models/stored_codes.h"

#include <QComboBox>

namespace CertificateChoices {

// A code other than career or resignation, an unknown one included, gets the employment label.
QString kindLabel(const QString &kind) {
    if (kind == QLatin1String(CertificateType::career)) return QStringLiteral("경력증명서");
    if (kind == QLatin1String(CertificateType::resignation)) return QStringLiteral("퇴직증명서");
    return QStringLiteral("재직증명서");
}

QStringList purposePresets() {
    return {QStringLiteral("은행 제출"),
            QStringLiteral("관공서 제출"),
            QStringLiteral("비자/출입국"),
            QStringLiteral("이직/구직"),
            QStringLiteral("법원 제출"),
            QStringLiteral("학교 제출"),
            other};
}

void fillKinds(QComboBox &box) {
    for (const char *kind : CertificateType::values) {
        box.addItem(kindLabel(QString::fromLatin1(kind)), QString::fromLatin1(kind));
    }
}

void fillPurposes(QComboBox &box) {
    for (const QString &purpose : purposePresets()) box.addItem(purpose, purpose);
}

// With "기타" picked, " 대출 " yields "대출" and blanks yield "기타"; for a preset ownText is ignored.
QString purposeText(const QString &choice, const QString &ownText) {
    if (choice != other) return choice;
    const QString own = ownText.trimmed();
    return own.isEmpty() ? other : own;
}

}  // namespace CertificateChoices
