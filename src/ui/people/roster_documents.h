#pragma once

#include "models/company_profile.h"
#include "models/roster_row.h"

#include <QByteArray>
#include <QList>

// The worker roster as a workbook and as a PDF, from the rows on screen. Both belong to the
// documents family; until they are linked here each reports that it cannot be made.
class RosterDocuments {
public:
    RosterDocuments() = delete;

    static QByteArray workbook(const CompanyProfile &company, bool personalData, const QList<RosterRow> &rows);
    static QByteArray pdf(const CompanyProfile &company, bool personalData, const QList<RosterRow> &rows);
};
