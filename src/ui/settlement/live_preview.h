#pragma once

#include "ui/settlement/lines_card.h"

#include <QWidget>

#include <functional>

class QLabel;

// The store's calculation for what is typed now, as a figure card; when it fails, the failure's
// text stands in the card's place and the screen stays usable.
class LivePreview : public QWidget {
    Q_OBJECT

public:
    explicit LivePreview(const QString &name, QWidget *parent = nullptr);

    // Runs `compute` now; the last line is the amount, drawn heaviest, the one above it in
    // `boldSecondLast` bold.
    void show(const std::function<QStringList()> &compute, bool boldSecondLast);
    QStringList lines() const;

private:
    LinesCard *card_;
    QLabel *failure_;
};
