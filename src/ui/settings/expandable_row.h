#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QToolButton;
class QVBoxLayout;

// A card row with a title and subtitle that unfolds the widget its factory makes; the body is
// made only when the row is opened, and again each time it is opened.
class ExpandableRow : public QWidget {
    Q_OBJECT

public:
    ExpandableRow(const QString &title, const QString &subtitle,
                  std::function<QWidget *()> bodyFactory, bool expanded = false,
                  QWidget *parent = nullptr);

    bool isExpanded() const { return body_ != nullptr; }
    void setExpanded(bool expanded);
    QToolButton *header() const { return header_; }
    QWidget *body() const { return body_; }

Q_SIGNALS:
    void expandedChanged(bool expanded);

private:
    void showChevron(bool down);

    std::function<QWidget *()> bodyFactory_;
    QToolButton *header_ = nullptr;
    QVBoxLayout *column_ = nullptr;
    QWidget *body_ = nullptr;
};
