#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

#include <optional>

// What a screen shows where there is nothing yet (or nothing could be opened): an icon in a disc,
// a title, an optional line and an optional button, centred and at most 420 wide.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 420;

    // The widget takes the action button as its child.
    EmptyState(const QIcon &icon, const QString &title,
               std::optional<QString> message = std::nullopt, QWidget *action = nullptr,
               bool compact = false, QWidget *parent = nullptr);

    QString title() const { return title_; }
    std::optional<QString> message() const { return message_; }

private:
    QString title_;
    std::optional<QString> message_;
};
