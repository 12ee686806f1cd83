/*
 * Serves the roster rows to a Qt view. setRows() swaps in a whole result with its personal-data
 * flag, and data() sends display requests to cell(), which makes the text on demand. The entries
 * of headers(), the case numbers in cell() and kCertificateColumn describe the same columns and
 * must change together.
 */
#include "ui/people/roster_table_model.h"

#include "models/code_labels.h"

const QStringList &RosterTableModel::headers() {
    static const QStringList names{
        QStringLiteral("연번"),     QStringLiteral("사번"),   QStringLiteral("성명"),
        QStringLiteral("부서"),     QStringLiteral("직위"),   QStringLiteral("고용형태"),
        QStringLiteral("입사일"),   QStringLiteral("퇴사일"), QStringLiteral("담당업무"),
        QStringLiteral("생년월일"), QStringLiteral("연락처"), QStringLiteral("주소"),
        QStringLiteral("증명서"),
    };
    return names;
}

// Rows and flag change inside one reset, so a view cannot draw new rows under the old flag. A
// reset also clears the view's selection.
void RosterTableModel::setRows(std::vector<RosterRow> rows, bool personalData) {
    beginResetModel();
    rows_ = std::move(rows);
    personalData_ = personalData;
    endResetModel();
}

int RosterTableModel::rowCount(const QModelIndex &parent) const {
    // The table is flat: a cell has no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RosterTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headers().size());
}

QVariant RosterTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return cell(index.row(), index.column());
}

QVariant RosterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= headers().size()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return headers().at(section);
}

// The row must exist, since at() throws beyond the end; an unknown column gives an empty text.
QString RosterTableModel::cell(int row, int column) const {
    const RosterRow &r = rows_.at(static_cast<std::size_t>(row));
    const Employee &e = r.employee;
    const QString masked = QStringLiteral("***");
    switch (column) {
    case 0:
        // The number is the place in the current list, starting at 1, and not a stored value.
        return QString::number(row + 1);
    case 1:
        return e.employeeNo;
    case 2:
        return e.name;
    case 3:
        return e.departmentName.value_or(QString());
    case 4:
        return e.positionName.value_or(QString());
    case 5:
        // The name read with the row comes first; without it the label is made from the employee's
        // type code.
        return r.employmentTypeName.value_or(typeLabel(e.employmentType));
    case 6:
        return e.hireDate;
    case 7:
        return e.resignDate.value_or(QStringLiteral("현재"));
    case 8:
        return e.jobTitle.value_or(QString());
    case 9:
        // The mask is decided before the data is looked at, so a hidden value shows "***" and a
        // missing one stays blank.
        if (!personalData_) return masked;
        return r.identity ? r.identity->birthDate.value_or(QString()) : QString();
    case 10:
        if (!personalData_) return masked;
        return r.contact ? r.contact->mobile.value_or(QString()) : QString();
    case 11:
        if (!personalData_) return masked;
        if (!r.contact) return QString();
        // Trimming removes the joining space when one part is missing.
        return (r.contact->address1.value_or(QString()) + QLatin1Char(' ') +
                r.contact->address2.value_or(QString()))
            .trimmed();
    case kCertificateColumn:
        return QStringLiteral("발급");
    default:
        return {};
    }
}
