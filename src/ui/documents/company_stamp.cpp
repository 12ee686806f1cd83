/*
 * Builds a fixed square widget that shows the company seal in one of two ways. The constructor
 * decodes the given bytes once, and painting then looks only at whether that picture is null.
 * Missing, empty or undecodable bytes therefore all lead to the drawn seal.
 */
#include "ui/documents/company_stamp.h"

#include "ui/documents/paper_colours.h"
#include "ui/documents/paper_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

CompanyStamp::CompanyStamp(const QString &name, int size, const std::optional<QByteArray> &sealPng,
                           QWidget *parent)
    : QWidget(parent), name_(name) {
    setFixedSize(size, size);
    if (sealPng && !sealPng->isEmpty()) seal_ = QImage::fromData(*sealPng, "PNG");
}

QStringList CompanyStamp::sealCharacters(const QString &name) {
    return PaperText::perceivedCharacters(name, 4);
}

double CompanyStamp::sealFontSize(const QString &name) {
    return sealCharacters(name).size() < 4 ? 13 : 11;
}

void CompanyStamp::setOpacity(double opacity) {
    opacity_ = opacity;
    update();
}

void CompanyStamp::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity_);
    // The inset of 1.5 keeps the outer ring inside the widget, since a pen 2.2 wide reaches 1.1
    // beyond its path.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (!seal_.isNull()) {
        QPainterPath circle;
        circle.addEllipse(QRectF(rect()));
        painter.setClipPath(circle);
        painter.drawImage(QRectF(rect()), seal_);
        return;
    }
    QColor outer = PaperColours::seal;
    outer.setAlphaF(0.9f);
    painter.setPen(QPen(outer, 2.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
    painter.setPen(QPen(PaperColours::seal, 1.1));
    painter.drawEllipse(box.adjusted(4, 4, -4, -4));

    const QStringList characters = sealCharacters(name_);
    // With no characters the seal is just its two rings.
    if (characters.isEmpty()) return;
    const QFont font = PaperText::font(sealFontSize(name_), 900);
    const double line = QFontMetricsF(font).height() * 1.05;
    QColor ink = PaperColours::seal;
    ink.setAlphaF(0.92f);
    painter.setFont(font);
    painter.setPen(ink);
    // Centres the stack vertically: at height 72, four characters with a line of 15 start at 36 -
    // 30 = 6 and end at 66.
    double y = height() / 2.0 - line * characters.size() / 2.0;
    for (const QString &character : characters) {
        painter.drawText(QRectF(0, y, width(), line), Qt::AlignCenter, character);
        y += line;
    }
}
