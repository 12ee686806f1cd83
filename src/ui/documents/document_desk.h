#pragma once

#include <QWidget>

// The desk the sheets lie on: the desk colour of the current theme's brightness behind its child.
class DocumentDesk : public QWidget {
    Q_OBJECT

public:
    explicit DocumentDesk(QWidget *child, QWidget *parent = nullptr);

    QColor deskColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
