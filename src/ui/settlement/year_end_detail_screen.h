#pragma once

#include "models/year_end_settlement.h"
#include "ui/components/settlement_page.h"

#include <QList>

#include <optional>

class LinesCard;
class QLineEdit;
class QGridLayout;
class QLabel;
class QPushButton;

// One employee's year-end settlement: the computed figures, the nine annual inputs saved with a
// recalculation, and the signed confirmation after which everything is read-only.
class YearEndDetailScreen : public SettlementPage {
    Q_OBJECT

public:
    YearEndDetailScreen(const ShellContext &context, qint64 settlementId,
                        QWidget *parent = nullptr);

    const std::optional<YearEndSettlement> &settlement() const { return settlement_; }
    // The field of an annual input, by the input it fills.
    QLineEdit *field(qint64 YearEndExtras::*input) const;
    QPushButton *saveButton() const { return save_; }
    QPushButton *confirmButton() const { return confirm_; }
    QStringList headLines() const;
    // "label value" per figure row, top to bottom.
    QStringList figureLines() const;

    void save();
    void confirm();

protected:
    void refresh() override;

private:
    qint64 settlementId_;
    std::optional<YearEndSettlement> settlement_;
    bool filled_ = false;
    QPushButton *save_;
    QPushButton *confirm_;
    LinesCard *head_;
    QWidget *figures_;
    QGridLayout *figureGrid_;
    QList<QLabel *> figureValues_;
    QList<QLineEdit *> fields_;
};
