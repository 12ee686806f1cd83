#pragma once

#include <QString>
#include <QWidget>

#include <optional>

// The waiting state: a progress circle with an optional line below, centred in its space; inline,
// it sits inside a list or panel with 24 above and below.
class LoadingView : public QWidget {
    Q_OBJECT

public:
    explicit LoadingView(std::optional<QString> message = std::nullopt, bool inlineMode = false,
                         QWidget *parent = nullptr);

    std::optional<QString> message() const { return message_; }

private:
    std::optional<QString> message_;
};
