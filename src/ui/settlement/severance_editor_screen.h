#pragma once

#include "ui/settlement/settlement_page.h"

#include <QString>

#include <optional>

class DateField;
class LivePreview;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Settles one employee's severance: kind, as-of date, reason and an optional manual total of
// the three months' wages, with the store's calculation shown live below; saving stores the
// settlement and puts its detail screen in this one's place.
class SeveranceEditorScreen : public SettlementPage {
    Q_OBJECT

public:
    SeveranceEditorScreen(const ShellContext &context, qint64 employeeId,
                          std::optional<qint64> settlementId = std::nullopt, QWidget *parent = nullptr);

    QString kind() const { return kind_; }
    void setKind(const QString &kind);
    QString asOf() const;
    void setAsOf(const QString &date);
    QLineEdit *reasonField() const { return reason_; }
    QCheckBox *manualSwitch() const { return manual_; }
    QLineEdit *wage3mField() const { return wage3m_; }
    // The figure card's lines, or the failure that stands in its place.
    QStringList previewLines() const;
    QString previewFailure() const;
    void save();

protected:
    void refresh() override;

private:
    std::optional<qint64> manualTotal() const;

    qint64 employeeId_;
    std::optional<qint64> settlementId_;
    QString kind_;
    bool started_ = false;
    QLabel *info_;
    QComboBox *kindBox_;
    DateField *asOf_;
    QWidget *reasonFrame_;
    QLineEdit *reason_;
    QCheckBox *manual_;
    QWidget *wage3mFrame_;
    QLineEdit *wage3m_;
    LivePreview *preview_;
};
