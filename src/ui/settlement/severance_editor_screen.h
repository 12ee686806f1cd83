#pragma once

#include "ui/settlement/settlement_editor_screen.h"

#include <QString>

#include <optional>

class QLineEdit;
class QWidget;

// Settles one employee's severance: kind, as-of date, reason and an optional manual total of
// the three months' wages, with the store's calculation shown live below; saving stores the
// settlement and puts its detail screen in this one's place.
class SeveranceEditorScreen : public SettlementEditorScreen {
    Q_OBJECT

public:
    SeveranceEditorScreen(const ShellContext &context, qint64 employeeId,
                          std::optional<qint64> settlementId = std::nullopt,
                          QWidget *parent = nullptr);

    void setKind(const QString &kind) override;
    QLineEdit *reasonField() const { return reason_; }
    QLineEdit *wage3mField() const { return wage3m_; }
    void save() override;

protected:
    void refresh() override;

private:
    std::optional<qint64> manualTotal() const;

    std::optional<qint64> settlementId_;
    QWidget *reasonFrame_;
    QLineEdit *reason_;
    QLineEdit *wage3m_;
};
