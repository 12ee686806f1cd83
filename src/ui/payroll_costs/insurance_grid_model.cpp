/*
 * Turns pay profiles into table cells and turns an edit back into a changed copy of one profile.
 * The column decides everything: editorOf gives the kind of cell, and flagOf, countOf and
 * decimalOf lead from a column to the profile field behind it. setRows fills rows_ and columns_,
 * data reads them, and setData passes its changed copy to save_ without touching rows_. A cell
 * therefore shows the new value once the holder has called setRows again.
 */
#include "ui/payroll_costs/insurance_grid_model.h"

#include "models/stored_codes.h"

#include <QFont>

#include <array>
#include <optional>

namespace {

using Column = InsuranceGridModel::Column;

// One drop-down entry. Its position in the array is the index that data hands out and setData
// takes back, so list and meaning have to change together.
struct Entry {
    const char *label;
    const char *code;  // the tax type; for the other choices "1" or "0"
};

// The entry for "on" stands first in this pair and the next: choiceText shows entry 0 for a set
// flag, and setData reads index 0 as true.
constexpr std::array<Entry, 2> kDeduction{{{"공제", "1"}, {"미공제", "0"}}};
constexpr std::array<Entry, 2> kYesNo{{{"예", "1"}, {"아니오", "0"}}};
// Labels must differ from one another, because data finds the edit index by label. Picking index 2
// stores TaxType::other.
constexpr std::array<Entry, 4> kTaxType{{{"공제", TaxType::earned},
                                         {"미공제", TaxType::none},
                                         {"기타소득", TaxType::other},
                                         {"사업소득", TaxType::business}}};

// Chooses between the wordings 공제/미공제 and 예/아니오. choicesOf and choiceText both ask here, so the
// text shown is also found in the list of entries.
bool isDeductionChoice(Column c) {
    return c == Column::deductNp || c == Column::deductHi || c == Column::deductLtc ||
           c == Column::deductEi;
}

template <std::size_t N>
QStringList labelsOf(const std::array<Entry, N> &entries) {
    QStringList labels;
    for (const Entry &e : entries) labels << QString::fromUtf8(e.label);
    return labels;
}

// Falls back to 예/아니오 for whatever is left, number columns included, so callers check for
// Editor::choice first.
QStringList choicesOf(Column c) {
    if (c == Column::taxType) return labelsOf(kTaxType);
    if (isDeductionChoice(c)) return labelsOf(kDeduction);
    return labelsOf(kYesNo);
}

// Points into p itself, so a write through the result changes that profile, and the pointer lasts
// as long as p does. taxType is a choice without a flag and gives null; callers branch off for it
// before they dereference. A new yes/no column needs a case here, since editorOf makes it a choice
// by default.
bool *flagOf(PayProfile &p, Column c) {
    FamilyTaxFacts &f = p.taxFacts;
    switch (c) {
    case Column::deductNp:
        return &p.deductNp;
    case Column::deductHi:
        return &p.deductHi;
    case Column::deductLtc:
        return &p.deductLtc;
    case Column::deductEi:
        return &p.deductEi;
    case Column::withhold80:
        return &f.taxWithhold80;
    case Column::deductSelf:
        return &f.deductSelf;
    case Column::hasSpouse:
        return &f.hasSpouse;
    case Column::disabledSelf:
        return &f.disabledSelf;
    case Column::singleParent:
        return &f.isSingleParent;
    case Column::femaleHouseholder:
        return &f.isFemaleHouseholder;
    default:
        return nullptr;
    }
}

// These cases have to be the same four columns that editorOf reports as Editor::whole, because the
// result is dereferenced without a null check.
int *countOf(PayProfile &p, Column c) {
    FamilyTaxFacts &f = p.taxFacts;
    switch (c) {
    case Column::dependents:
        return &f.dependents;
    case Column::childCount:
        return &f.childCount;
    case Column::disabledDependents:
        return &f.disabledDependents;
    case Column::elderlyDependents:
        return &f.elderlyDependents;
    default:
        return nullptr;
    }
}

// Covers the two columns that editorOf reports as Editor::decimal; the same pairing rule holds as
// for countOf.
double *decimalOf(PayProfile &p, Column c) {
    if (c == Column::weeklyHours) return &p.weeklyHours;
    if (c == Column::weeklyDays) return &p.weeklyDays;
    return nullptr;
}

// The fallback unit counts people, which fits the four whole-number columns.
QString suffixOf(Column c) {
    if (c == Column::weeklyHours) return QStringLiteral("시간");
    if (c == Column::weeklyDays) return QStringLiteral("일");
    return QStringLiteral("명");
}

// The copy exists because flagOf takes a profile it may change, while the one passed in is const.
QString choiceText(const PayProfile &profile, Column c) {
    PayProfile copy = profile;
    if (c == Column::taxType) {
        for (const Entry &e : kTaxType) {
            if (profile.taxType == QLatin1String(e.code)) return QString::fromUtf8(e.label);
        }
        // A stored code without an entry in kTaxType is shown as it stands, so it is not mistaken
        // for a known type.
        return profile.taxType;
    }
    const bool on = *flagOf(copy, c);
    const auto &entries = isDeductionChoice(c) ? kDeduction : kYesNo;
    return QString::fromUtf8(entries[on ? 0 : 1].label);
}

// Accepts 0 up to and including 1000000: " 37.5 " gives 37.5, while an empty text, "abc" and "-1"
// give nothing. The negated comparison also turns away NaN, which a plain value < 0 would let
// through.
std::optional<double> readDecimal(const QString &text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value >= 0) || value > 1e6) return std::nullopt;
    return value;
}

// A negative number becomes 0 here, where readDecimal refuses it: "-3" gives 0. "2.5" and numbers
// beyond the range of int give nothing.
std::optional<int> readWhole(const QString &text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return value < 0 ? 0 : value;
}

}  // namespace

// Both callbacks are called without a check for an empty function, so the caller has to supply
// both.
InsuranceGridModel::InsuranceGridModel(Save save, Refuse refuse, QObject *parent)
    : QAbstractTableModel(parent), save_(std::move(save)), refuse_(std::move(refuse)) {}

// The name has to stay first, since the tab freezes the first column. With only the spouse and
// child switches on, the list has 13 columns: spouse at index 11, children at 12.
QList<Column> InsuranceGridModel::columnsFor(const PayrollRates &r) {
    QList<Column> columns{Column::name,        Column::birthDate,  Column::wage,
                          Column::weeklyHours, Column::weeklyDays, Column::deductNp,
                          Column::deductHi,    Column::deductLtc,  Column::deductEi,
                          Column::taxType,     Column::withhold80};
    // "자녀" follows "부양가족" here whatever order the switches have elsewhere.
    const std::array<std::pair<bool, Column>, 9> optional{
        {{r.showDeductSelf, Column::deductSelf},
         {r.showHasSpouse, Column::hasSpouse},
         {r.showDependents, Column::dependents},
         {r.showChildCount, Column::childCount},
         {r.showDisabledSelf, Column::disabledSelf},
         {r.showDisabledDependents, Column::disabledDependents},
         {r.showElderlyDependents, Column::elderlyDependents},
         {r.showSingleParent, Column::singleParent},
         {r.showFemaleHouseholder, Column::femaleHouseholder}}};
    for (const auto &[shown, column] : optional) {
        if (shown) columns << column;
    }
    return columns;
}

// The same text serves as column header, as the name passed to refuse_ and as the start of the
// detail passed to save_, so a new wording shows up in all three.
QString InsuranceGridModel::title(Column c) {
    switch (c) {
    case Column::name:
        return QStringLiteral("성명");
    case Column::birthDate:
        return QStringLiteral("생년월일");
    case Column::wage:
        return QStringLiteral("시급");
    case Column::weeklyHours:
        return QStringLiteral("소정 근로시간(주)");
    case Column::weeklyDays:
        return QStringLiteral("소정 근로일수(주)");
    case Column::deductNp:
        return QStringLiteral("국민연금");
    case Column::deductHi:
        return QStringLiteral("건강보험");
    case Column::deductLtc:
        return QStringLiteral("장기요양");
    case Column::deductEi:
        return QStringLiteral("고용보험");
    case Column::taxType:
        return QStringLiteral("소득세");
    case Column::withhold80:
        return QStringLiteral("원천 80%");
    case Column::deductSelf:
        return QStringLiteral("본인");
    case Column::hasSpouse:
        return QStringLiteral("배우자");
    case Column::dependents:
        return QStringLiteral("부양가족");
    case Column::childCount:
        return QStringLiteral("자녀");
    case Column::disabledSelf:
        return QStringLiteral("본인장애");
    case Column::disabledDependents:
        return QStringLiteral("장애가족");
    case Column::elderlyDependents:
        return QStringLiteral("경로우대");
    case Column::singleParent:
        return QStringLiteral("한부모");
    case Column::femaleHouseholder:
        return QStringLiteral("부녀자");
    }
    return {};
}

// Columns not named here become choices. Moving one to another group also means moving it between
// flagOf, countOf and decimalOf.
InsuranceGridModel::Editor InsuranceGridModel::editorOf(Column c) {
    switch (c) {
    case Column::name:
    case Column::birthDate:
    case Column::wage:
        return Editor::none;
    case Column::weeklyHours:
    case Column::weeklyDays:
        return Editor::decimal;
    case Column::dependents:
    case Column::childCount:
    case Column::disabledDependents:
    case Column::elderlyDependents:
        return Editor::whole;
    default:
        return Editor::choice;
    }
}

// Twelve significant digits hide binary rounding, so 0.1 + 0.2 reads 0.3, and readDecimal's upper
// limit still comes out as 1000000 without an exponent.
QString InsuranceGridModel::decimalText(double value) { return QString::number(value, 'g', 12); }

// Compares the new columns and employee ids with the present ones and resets the model only if
// they differ, because a reset closes open editors. The first call always resets: columns_ is
// still empty then, while columnsFor returns at least the fixed columns.
void InsuranceGridModel::setRows(std::vector<InsuranceGridRow> rows, const PayrollRates &rates) {
    const QList<Column> columns = columnsFor(rates);
    bool sameShape = columns == columns_ && rows.size() == rows_.size();
    // Starts from the size comparison, so rows_[i] is in range whenever the body runs. Two
    // employees who swapped places count as a new shape.
    for (std::size_t i = 0; sameShape && i < rows.size(); ++i) {
        sameShape = rows[i].profile.employeeId == rows_[i].profile.employeeId;
    }
    if (!sameShape) {
        beginResetModel();
        rows_ = std::move(rows);
        columns_ = columns;
        endResetModel();
        return;
    }
    rows_ = std::move(rows);
    // An open editor stays open: only the values under it change.
    if (!rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QStringList InsuranceGridModel::columnTitles() const {
    QStringList titles;
    for (Column c : columns_) titles << title(c);
    return titles;
}

int InsuranceGridModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int InsuranceGridModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// Answers the delegate's own roles first, then font and alignment, and last the value as display
// text or in the form an editor needs.
QVariant InsuranceGridModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const InsuranceGridRow &row = rows_[static_cast<std::size_t>(index.row())];
    const Column c = columns_[index.column()];
    // A copy, since decimalOf and countOf take a profile they may change.
    PayProfile profile = row.profile;
    if (role == EditorRole) return static_cast<int>(editorOf(c));
    if (role == ChoicesRole)
        return editorOf(c) == Editor::choice ? QVariant(choicesOf(c)) : QVariant();
    if (role == SubTextRole && c == Column::name) {
        return row.profile.employeeNo.value_or(QString()) + QStringLiteral("  ·  ") +
               row.profile.departmentName.value_or(QString());
    }
    if (role == Qt::FontRole && c == Column::name) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::TextAlignmentRole) {
        return c == Column::name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (editorOf(c)) {
    case Editor::none:
        if (c == Column::name) {
            const QString name = row.profile.employeeName.value_or(QString());
            return name.isEmpty() ? QStringLiteral("-") : name;
        }
        return c == Column::birthDate ? row.birthDate : row.wage;
    // The editor gets the bare number, because readDecimal would refuse the unit: 40 is displayed
    // as "40 시간" but edited as "40".
    case Editor::decimal: {
        const QString text = decimalText(*decimalOf(profile, c));
        return role == Qt::EditRole ? text : text + QStringLiteral(" ") + suffixOf(c);
    }
    case Editor::whole: {
        const QString text = QString::number(*countOf(profile, c));
        return role == Qt::EditRole ? text : text + QStringLiteral(" ") + suffixOf(c);
    }
    case Editor::choice:
        // The editor gets the position of the current entry: a deduction that is off reads 미공제 and
        // gives 1. A text missing from the list gives -1.
        if (role == Qt::EditRole)
            return static_cast<int>(choicesOf(c).indexOf(choiceText(row.profile, c)));
        return choiceText(row.profile, c);
    }
    return {};
}

QVariant InsuranceGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return title(columns_[section]);
}

Qt::ItemFlags InsuranceGridModel::flags(const QModelIndex &index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Name, birth date and wage stay selectable but open no editor; setData turns them away as
    // well.
    if (editorOf(columns_[index.column()]) != Editor::none) f |= Qt::ItemIsEditable;
    return f;
}

// Applies the edit to a copy of the stored profile and hands that copy on whole. An unreadable
// number is reported through refuse_; a bad entry index just returns false.
bool InsuranceGridModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
    const Column c = columns_[index.column()];
    const PayProfile &stored = rows_[static_cast<std::size_t>(index.row())].profile;
    // A separate copy, because save_ may lead back to setRows, which replaces rows_ and with it
    // the row that stored refers to. Nothing after save_ may read stored.
    PayProfile next = stored;
    QString shown;
    switch (editorOf(c)) {
    case Editor::none:
        return false;
    case Editor::decimal: {
        const std::optional<double> number = readDecimal(value.toString());
        if (!number) {
            refuse_(title(c));
            return false;
        }
        *decimalOf(next, c) = *number;
        shown = decimalText(*number);
        break;
    }
    case Editor::whole: {
        const std::optional<int> number = readWhole(value.toString());
        if (!number) {
            refuse_(title(c));
            return false;
        }
        *countOf(next, c) = *number;
        // Built from the parsed number and not from the typed text, so "-3" is reported as the 0
        // that is handed over.
        shown = QString::number(*number);
        break;
    }
    case Editor::choice: {
        bool ok = false;
        const int entry = value.toInt(&ok);
        const QStringList labels = choicesOf(c);
        // This range check also protects the kTaxType and labels lookups below, and it stops the
        // -1 of a drop-down with nothing selected.
        if (!ok || entry < 0 || entry >= labels.size()) return false;
        if (c == Column::taxType) {
            next.taxType = QString::fromLatin1(kTaxType[static_cast<std::size_t>(entry)].code);
        } else {
            const bool on = entry == 0;
            *flagOf(next, c) = on;
            // Single parent and female householder exclude each other; "아니오" leaves the other.
            if (on && c == Column::singleParent) next.taxFacts.isFemaleHouseholder = false;
            if (on && c == Column::femaleHouseholder) next.taxFacts.isSingleParent = false;
        }
        // The detail names the edited column alone, even if the opposite flag was cleared along
        // with it.
        shown = labels[entry];
        break;
    }
    }
    // A profile with the joined names of the stored one, as the holder expects.
    save_(next, title(c) + QStringLiteral(" ") + shown);
    // True means that the profile was handed over; save_ returns nothing that could tell whether
    // storing it worked.
    return true;
}
