/*
 * Recognises reserved accounts by comparing the trimmed, lower-cased user name and mail address,
 * so " Admin " matches too; one matching field is enough.
 */
#include "models/app_user.h"

#include "models/mail_placeholders.h"

bool AppUser::isInternalAccount() const {
    const QString name = username.trimmed().toLower();
    const QString mail = email.trimmed().toLower();
    return name == QLatin1String("admin") || name == QLatin1String(legacyAdminEmail) ||
           mail == QLatin1String(legacyAdminEmail) || name == QLatin1String("device") ||
           mail == QStringLiteral("device@") + QLatin1String(accountMailDomain);
}
