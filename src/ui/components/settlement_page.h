#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

#include <QList>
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
    // The labels of the action buttons shown now, left to right.
    QStringList actionLabels() const;
    bool isMissing() const;
    // Empty while the read-only card is hidden.
    QString readOnlyText() const;

protected:
    // A text action at the right end of the title bar; the page keeps the button.
    QPushButton *addAction(const QString &label, const std::function<void()> &handler);
    void setTitle(const QString &text);
    // Shows these of the added actions and hides the others.
    void showActions(const QList<QPushButton *> &shown);
    // Every added action, left to right.
    const QList<QPushButton *> &actionButtons() const { return actions_; }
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
    void buildTitleBar(QVBoxLayout *outer);
    void buildBody(QVBoxLayout *outer);

    QLabel *title_;
    QWidget *bar_;
    QWidget *scroll_;
    QVBoxLayout *body_;
    EmptyState *missing_;
    QWidget *readOnly_;
    QLabel *readOnlyLabel_;
    QList<QPushButton *> actions_;
};
