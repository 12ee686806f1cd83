#pragma once

#include "models/document_kv.h"

#include <QList>
#include <QWidget>

// A label/value table drawn as one piece: the label column 128 wide, thin grid lines; images of
// the entries are not shown.
class DocumentKvTable : public QWidget {
    Q_OBJECT

public:
    explicit DocumentKvTable(QList<DocumentKv> rows, QWidget *parent = nullptr);

    const QList<DocumentKv> &rows() const { return rows_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {500, heightForWidth(500)}; }
    QSize minimumSizeHint() const override {
        return {200, heightForWidth(width() > 0 ? width() : 500)};
    }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double rowHeight(const DocumentKv &row, double width) const;

    QList<DocumentKv> rows_;
};
