#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

using SignatureStroke = QList<QPointF>;

// The strokes of one signature in the pad's own coordinates; the signature dialog owns it.
class SignaturePadController : public QObject {
    Q_OBJECT

public:
    explicit SignaturePadController(QObject *parent = nullptr);

    const QList<SignatureStroke> &strokes() const { return strokes_; }
    // True while no stroke holds a point.
    bool isEmpty() const;
    void clear();

    // A new stroke holding only the start point.
    void beginStroke(const QPointF &point);
    // Appends to the last stroke; with no stroke at all (cleared mid-drag) the point is dropped.
    bool extendStroke(const QPointF &point);

Q_SIGNALS:
    void changed();

private:
    QList<SignatureStroke> strokes_;
};
