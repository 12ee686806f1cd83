#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// A heading with the accent bar before it and, when given, one text button at the far end.
class SectionTitle : public QWidget {
    Q_OBJECT

public:
    // The widget takes the action button as its child.
    explicit SectionTitle(const QString &title, QWidget *action = nullptr,
                          QWidget *parent = nullptr);

    QString title() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *title_;
};
