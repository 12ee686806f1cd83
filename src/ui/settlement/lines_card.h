#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QLabel;

// A card of text lines, each plain text in its own weight; drawn again from new lines on every
// refresh of its screen (its labels are reused, never one widget per refresh).
class LinesCard : public QFrame {
    Q_OBJECT

public:
    enum class Weight { normal, bold, heavy };

    explicit LinesCard(const QString &name, QWidget *parent = nullptr);

    // Lines without a weight of their own are normal.
    void setLines(const QStringList &lines, const QList<Weight> &weights = {});
    QStringList lines() const { return lines_; }

private:
    QList<QLabel *> labels_;
    QStringList lines_;
};
