#pragma once

#include "models/career_entry.h"
#include "models/salary_term.h"

#include <QAbstractListModel>
#include <QList>

#include <vector>

// The cards of the employee form's history sections: wage terms or careers, one card a row,
// a title over one line, in the order read.
class HistoryCardModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setTerms(const QList<SalaryTerm> &terms);
    void setCareers(const std::vector<CareerEntry> &careers);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    // "2025-03-01 ~" or "2024-01-01 ~ 2025-02-28"; "기본급 …  ·  시급 …  ·  월급".
    static QString termTitle(const SalaryTerm &term);
    static QString termLine(const SalaryTerm &term);
    static QString careerLine(const CareerEntry &career);

private:
    struct Card {
        QString title;
        QString line;
    };
    std::vector<Card> cards_;
};
