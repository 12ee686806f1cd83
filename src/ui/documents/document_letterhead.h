#pragma once

#include "models/company_profile.h"

#include <QWidget>

// The company's head line: a gold bar, the English name in capitals and the Korean name, the
// details line when there are details, and a navy and gold double rule.
class DocumentLetterhead : public QWidget {
    Q_OBJECT

public:
    explicit DocumentLetterhead(const CompanyProfile &company, QWidget *parent = nullptr);

    // "대표 …  ·  업태 / 종목", empty when the company gives none of them.
    static QString detailsLine(const CompanyProfile &company);
};
