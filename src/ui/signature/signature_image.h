#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QWidget>

// A stored signature PNG at a given height, scaled to fit, left-aligned and vertically centred.
class SignatureImage : public QWidget {
    Q_OBJECT

public:
    SignatureImage(const QByteArray &png, int height, QWidget *parent = nullptr);

    bool hasImage() const { return !picture_.isNull(); }
    // Where the picture is drawn inside a box of the given size.
    static QRectF placement(const QSizeF &picture, const QSizeF &box);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, height_}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    int height_;
};
