/*
 * Turns wage terms or careers into ready-made title and line texts and serves them to the card
 * delegate. The texts are formatted once, when a list is set, and the source records are not kept.
 * Both setters fill the same cards, so one model instance shows one kind of history and a later
 * call replaces whatever was there.
 */
#include "ui/people/history_card_model.h"

#include "models/contract_export_data.h"
#include "ui/people/people_card_delegate.h"
#include "utils/format.h"

#include <QStringList>

// A change to a term shows only after the list is set again, since the cards hold finished text.
void HistoryCardModel::setTerms(const QList<SalaryTerm> &terms) {
    beginResetModel();
    cards_.clear();
    for (const SalaryTerm &term : terms) cards_.push_back({termTitle(term), termLine(term)});
    endResetModel();
}

void HistoryCardModel::setCareers(const std::vector<CareerEntry> &careers) {
    beginResetModel();
    cards_.clear();
    for (const CareerEntry &career : careers)
        cards_.push_back({career.orgName, careerLine(career)});
    endResetModel();
}

int HistoryCardModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(cards_.size());
}

QVariant HistoryCardModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Card &card = cards_.at(static_cast<std::size_t>(index.row()));
    if (role == Qt::DisplayRole) return card.title;
    // The delegate expects a list of lines, so the single line is wrapped in one. Badge and chip
    // roles get an invalid value, which leaves both off the card.
    if (role == PeopleCardDelegate::linesRole) return QStringList{card.line};
    return {};
}

QString HistoryCardModel::termTitle(const SalaryTerm &term) {
    return term.effectiveTo ? term.effectiveFrom + QStringLiteral(" ~ ") + *term.effectiveTo
                            : term.effectiveFrom + QStringLiteral(" ~");
}

QString HistoryCardModel::termLine(const SalaryTerm &term) {
    QStringList parts;
    // An amount of 0 or less is left out along with its label. A term with only an hourly rate
    // reads as the rate and then the pay cycle, which is added in every case.
    if (term.baseSalary > 0) parts << QStringLiteral("기본급 ") + won(term.baseSalary);
    if (term.hourlyRate > 0) parts << QStringLiteral("시급 ") + won(term.hourlyRate);
    parts << ContractExportData::payCycleLabel(term.payCycle);
    return parts.join(QStringLiteral("  ·  "));
}

QString HistoryCardModel::careerLine(const CareerEntry &career) {
    // A career without an end date keeps the open form "2020-01-01 ~ ".
    QStringList parts{career.startDate + QStringLiteral(" ~ ") +
                      career.endDate.value_or(QString())};
    // A name that is absent and one that is stored empty are treated alike, so no separator stands
    // without text beside it.
    if (career.departmentName && !career.departmentName->isEmpty()) parts << *career.departmentName;
    if (career.positionName && !career.positionName->isEmpty()) parts << *career.positionName;
    return parts.join(QStringLiteral("  ·  "));
}
