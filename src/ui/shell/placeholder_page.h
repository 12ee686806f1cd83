#pragma once

#include <QString>
#include <QWidget>

// A screen that has not arrived in this version: its title and a line saying so. With a back
// button it is a full page over the shell and closes itself.
class PlaceholderPage : public QWidget {
    Q_OBJECT

public:
    PlaceholderPage(const QString &title, bool withBackButton, QWidget *parent = nullptr);

    // Adds a widget above the notice (the dashboard's backup card, for one).
    void addTopWidget(QWidget *widget);

    static QString notice();

private:
    QString title_;
    class QVBoxLayout *column_ = nullptr;
};
