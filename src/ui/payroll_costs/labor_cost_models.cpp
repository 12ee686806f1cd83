/*
 * Two read-only table models for labor costs: one row per month with the chosen month tinted, and
 * one row per employee with a computed total row at the end. Each is filled as a whole by setRows,
 * which resets the model, and data then formats a field by its column number. Those numbers are
 * positions in the title lists, so titles and switch cases have to be changed together.
 */
#include "ui/payroll_costs/labor_cost_models.h"

#include "utils/format.h"

#include <QFont>
#include <QStringList>

namespace {

// Twelve titles for the cases 0 to 11 in LaborCostMonthModel::data.
const QStringList kMonthColumns = {"월",       "인원",     "지급합계", "국민연금",
                                   "건강보험", "장기요양", "고용보험", "근로자4대",
                                   "회사부담", "산재",     "공제합계", "실지급액"};
// Eighteen titles for the cases 0 to 17 in LaborCostEmployeeModel::data. A column inserted before
// the last one also shifts the 17 that the font rule there uses for net pay.
const QStringList kEmployeeColumns = {"성명",     "근무일",   "기본급",     "주휴수당", "연장",
                                      "야간",     "지급합계", "국민연금",   "건강보험", "장기요양",
                                      "고용보험", "소득세",   "지방소득세", "회사부담", "산재",
                                      "인건비",   "공제합계", "실지급액"};

// Shared by both models. Row headers and other roles get an empty value, so the rows carry no
// numbers.
QVariant header(const QStringList &columns, int section, Qt::Orientation orientation, int role) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columns.size())
        return {};
    return columns[section];
}

// The first column holds the month or the name and reads from the left; figures are set to the
// right so that their digits line up.
QVariant alignment(int column) {
    return column == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
}

}  // namespace

// selectedMonth is compared with the month number of a period, not with a row index. If no period
// has that number, no row is tinted. A new selection or accent also comes through here and resets
// the model.
void LaborCostMonthModel::setRows(const QList<LaborCostPeriod> &months, int selectedMonth,
                                  const QColor &accent) {
    beginResetModel();
    months_ = months;
    selected_ = selectedMonth;
    accent_ = accent;
    endResetModel();
}

int LaborCostMonthModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(months_.size());
}

int LaborCostMonthModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kMonthColumns.size());
}

QVariant LaborCostMonthModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const LaborCostPeriod &m = months_[index.row()];
    if (role == Qt::TextAlignmentRole) return alignment(index.column());
    if (role == Qt::BackgroundRole && m.month == selected_) {
        // The alpha is set on a copy, since the month column still needs accent_ at full strength.
        QColor tint = accent_;
        tint.setAlphaF(0.06f);
        return tint;
    }
    // The month is the cell that chooses it, drawn as a text button.
    if (role == Qt::ForegroundRole && index.column() == 0) return accent_;
    if (role == Qt::FontRole && index.column() == 0) {
        QFont font;
        font.setWeight(QFont::DemiBold);
        return font;
    }
    if (role != Qt::DisplayRole) return {};
    // The sums among these columns come ready-made from the period; nothing is added up here,
    // unlike in the employee model.
    switch (index.column()) {
    case 0:
        return QString::number(m.month) + QStringLiteral("월");
    case 1:
        return QString::number(m.employeeCount);
    case 2:
        return won(m.grossPay);
    case 3:
        return won(m.np);
    case 4:
        return won(m.hi);
    case 5:
        return won(m.ltc);
    case 6:
        return won(m.ei);
    case 7:
        return won(m.fourInsurance);
    case 8:
        return won(m.employerInsurance);
    case 9:
        return won(m.wc);
    case 10:
        return won(m.totalDeduction);
    case 11:
        return won(m.netPay);
    default:
        return {};
    }
}

QVariant LaborCostMonthModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return header(kMonthColumns, section, orientation, role);
}

// Accident insurance, wc, is part of this sum although it also has a column of its own, so adding
// columns 13 and 14 would count it twice. Shares of 90, 70, 9, 18 and 5 with a wc of 8 give 200.
qint64 LaborCostEmployeeModel::employerShare(const LaborCostEmployeeRow &r) {
    return r.npEr + r.hiEr + r.ltcEr + r.eiEr + r.eiStab + r.wc;
}

// Sums field by field into an ordinary row, so data and employerShare treat the total like any
// employee. A new amount column needs its field added here too, or the total row will not include
// it. Employee number and department are left unset.
LaborCostEmployeeRow LaborCostEmployeeModel::total(const QList<LaborCostEmployeeRow> &rows) {
    LaborCostEmployeeRow t;
    t.employeeName = QStringLiteral("합계");
    for (const LaborCostEmployeeRow &r : rows) {
        t.workDays += r.workDays;
        t.basePay += r.basePay;
        t.weeklyHoliday += r.weeklyHoliday;
        t.overtime += r.overtime;
        t.night += r.night;
        t.grossPay += r.grossPay;
        t.np += r.np;
        t.hi += r.hi;
        t.ltc += r.ltc;
        t.ei += r.ei;
        t.it += r.it;
        t.lit += r.lit;
        t.totalDeduction += r.totalDeduction;
        t.netPay += r.netPay;
        t.npEr += r.npEr;
        t.hiEr += r.hiEr;
        t.ltcEr += r.ltcEr;
        t.eiEr += r.eiEr;
        t.eiStab += r.eiStab;
        t.wc += r.wc;
    }
    return t;
}

void LaborCostEmployeeModel::setRows(const QList<LaborCostEmployeeRow> &rows) {
    beginResetModel();
    rows_ = rows;
    // Computed inside the reset, so a view does not see new rows beside an old total.
    total_ = total(rows);
    endResetModel();
}

int LaborCostEmployeeModel::rowCount(const QModelIndex &parent) const {
    // One row more than there are employees, for the total: three employees give four rows. An
    // empty list gives none, so no total stands alone.
    return parent.isValid() || rows_.isEmpty() ? 0 : static_cast<int>(rows_.size()) + 1;
}

int LaborCostEmployeeModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kEmployeeColumns.size());
}

QVariant LaborCostEmployeeModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    // The total sits one past the last employee, at index 3 for three employees. This has to be
    // settled before rows_ is read, because that index lies outside the list.
    const bool isTotal = index.row() == rows_.size();
    const LaborCostEmployeeRow &r = isTotal ? total_ : rows_[index.row()];
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) return alignment(column);
    // Names, net pay and the whole total row are emphasized; net pay keeps the heavier weight in
    // the total row as well.
    if (role == Qt::FontRole && (column == 0 || column == 17 || isTotal)) {
        QFont font;
        font.setWeight(column == 17 ? QFont::ExtraBold : QFont::Bold);
        return font;
    }
    // The total row has no second line, as it belongs to no employee.
    if (role == SubTextRole && column == 0 && !isTotal) {
        return r.employeeNo + QStringLiteral("  ") + r.departmentName.value_or(QString());
    }
    if (role != Qt::DisplayRole) return {};
    switch (column) {
    case 0:
        return r.employeeName;
    case 1:
        return realText(r.workDays);
    case 2:
        return won(r.basePay);
    case 3:
        return won(r.weeklyHoliday);
    case 4:
        return won(r.overtime);
    case 5:
        return won(r.night);
    case 6:
        return won(r.grossPay);
    case 7:
        return won(r.np);
    case 8:
        return won(r.hi);
    case 9:
        return won(r.ltc);
    case 10:
        return won(r.ei);
    case 11:
        return won(r.it);
    case 12:
        return won(r.lit);
    case 13:
        return won(employerShare(r));
    case 14:
        return won(r.wc);
    case 15:
        // Labor cost is gross pay plus the employer's share: 2000 and 200 give 2200. The
        // employee's deductions do not enter into it.
        return won(r.grossPay + employerShare(r));
    case 16:
        return won(r.totalDeduction);
    case 17:
        return won(r.netPay);
    default:
        return {};
    }
}

QVariant LaborCostEmployeeModel::headerData(int section, Qt::Orientation orientation,
                                            int role) const {
    return header(kEmployeeColumns, section, orientation, role);
}
