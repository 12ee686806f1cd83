#pragma once

#include "models/document_kv.h"

#include <QImage>
#include <QList>
#include <QWidget>

// The sign table of a contract: a navy head row, tall rows to sign in and a lower date row; a
// row with a signature shows the picture 52 high under its text.
class DocumentSignTable : public QWidget {
    Q_OBJECT

public:
    static constexpr double kImageHeight = 52;

    explicit DocumentSignTable(QList<DocumentKv> rows, QWidget *parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override { return {500, heightForWidth(500)}; }
    QSize minimumSizeHint() const override {
        return {200, heightForWidth(width() > 0 ? width() : 500)};
    }
    // The rows that show a signature picture.
    int picturesShown() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Row {
        DocumentKv kv;
        QImage image;
    };
    double rowHeight(const Row &row, double width) const;
    double headHeight() const;
    void drawHead(QPainter &painter, const QRectF &cell, const QString &text) const;

    QList<Row> rows_;
};
