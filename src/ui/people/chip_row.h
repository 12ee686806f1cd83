#pragma once

#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QButtonGroup;
class QPushButton;

// A row of exclusive choice chips, each standing for a code; exactly one is selected. Picking
// the chip already selected keeps it selected (and reports it again).
class ChipRow : public QWidget {
    Q_OBJECT

public:
    // (label, code) in the order shown.
    using Choices = std::vector<std::pair<QString, QString>>;

    explicit ChipRow(const Choices &choices, QWidget *parent = nullptr);

    // Selects the chip of the code without reporting; no chip is selected for an unknown code.
    void select(const QString &code);
    QString selected() const;
    // The chip of the code; none for an unknown code.
    QPushButton *chip(const QString &code) const;

Q_SIGNALS:
    void picked(const QString &code);

private:
    Choices choices_;
    QButtonGroup *group_;
};
