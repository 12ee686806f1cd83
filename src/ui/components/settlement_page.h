#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

#include <QMap>
#include <QStringList>

#include <functional>

class EmptyState;
class LinesCard;
class QLabel;
class QPushButton;
class QVBoxLayout;

// The frame of a settlement's full page over the shell: the back button, the title and its text
// actions, a scrolling column for the body, the read-only card of a confirmed settlement, and the
// notice that stands alone when the record has gone.
class SettlementPage : public RefreshingPage {
    Q_OBJECT

public:
    SettlementPage(const ShellContext &context, const QString &missingTitle,
                   QWidget *parent = nullptr);

    QString title() const;
    // The action buttons shown now, left to right.
    QStringList actionLabels() const;
    QPushButton *action(const QString &label) const { return actions_.value(label); }
    bool isMissing() const;
    // Empty while the read-only card is hidden.
    QString readOnlyText() const;

protected:
    QPushButton *addAction(const QString &label, const std::function<void()> &handler);
    void setTitle(const QString &text);
    void showActions(const QStringList &labels);
    // Shows only the notice, or the title bar and the body.
    void setMissing(bool missing);
    // Null text hides the card.
    void setReadOnly(const QString &text);
    QVBoxLayout *body() const { return body_; }
    // Adds `content` under a section title to the body; the returned section shows or hides both.
    QWidget *addSection(const QString &title, QWidget *content);
    // Puts the page in place of this one on the stack: the way back leads under this page.
    void replaceWith(QWidget *page);
    void open(QWidget *page);
    ShellContext context_;

private:
    QLabel *title_;
    QWidget *bar_;
    QWidget *scroll_;
    QVBoxLayout *body_;
    EmptyState *missing_;
    QWidget *readOnly_;
    QLabel *readOnlyLabel_;
    QMap<QString, QPushButton *> actions_;
    QStringList order_;
};
