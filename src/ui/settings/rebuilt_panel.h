#pragma once

#include "ui/components/guarded_call.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

// A settings panel that shows stored state: on each refresh it drops its contents and builds
// them again from what is stored now. Subclasses call refresh() at the end of their constructor
// and whenever a holder they read notifies.
class RebuiltPanel : public QWidget {
    Q_OBJECT

public:
    explicit RebuiltPanel(QWidget *parent = nullptr);

    void refresh();

protected:
    // Builds the panel again on each notification of a state holder.
    template <typename Holder>
    void follow(Holder &holder) {
        connect(&holder, &Holder::changed, this,
                [this] { guardedCall(this, [this] { refresh(); }); });
    }
    // A column of contents for build(), opened by the panel's heading.
    QWidget *newBody(const QString &heading, QVBoxLayout **column);
    // The contents, parented to the panel.
    virtual QWidget *build() = 0;

private:
    // Stands in for contents whose reads failed.
    QWidget *failedBody(const QString &reason);

    QVBoxLayout *column_ = nullptr;
    QPointer<QWidget> body_;
};
