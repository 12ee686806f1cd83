#pragma once

#include "models/payslip_export_data.h"

#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <vector>

// The on-screen paper of one payslip, drawn from the same record as its PDF: head, facts,
// "지급내역" and "공제내역" side by side from 620 wide (else stacked), the employer group when
// there is one, the totals, the net pay, the footer and the receipt signature when stored.
// It is painted as one surface, so its height follows its width.
class PayslipSheet : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSideBySideWidth = 620;

    explicit PayslipSheet(PayslipExportData payslip, QWidget *parent = nullptr);

    const PayslipExportData &payslip() const { return payslip_; }
    // Every text of the sheet at a given width, top to bottom and left to right.
    QStringList texts(int width) const;
    // Whether the two groups stand side by side at that width.
    static bool sideBySide(int width) { return width - 2 * kPadding >= kSideBySideWidth; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {320, 200}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int kPadding = 24;

    struct Piece {
        enum Kind { text, divider, box, signature } kind = text;
        QRectF rect;
        QString content;
        QFont font;
        int flags = 0;
        bool muted = false;
    };
    // The pieces laid so far and where the next one goes.
    struct Cursor;
    // The pieces and the full height for an outer width.
    std::vector<Piece> layout(int width, qreal *height) const;
    void buildHead(Cursor &at) const;
    void buildFacts(Cursor &at) const;
    void buildGroups(Cursor &at, int outerWidth) const;
    void buildTotals(Cursor &at) const;
    void buildFooter(Cursor &at) const;

    PayslipExportData payslip_;
    QPixmap signature_;
};
