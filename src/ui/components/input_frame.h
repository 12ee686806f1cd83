#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The frame every input of a form sits in: its label above, the control, and a validation message
// below.
class InputFrame : public QWidget {
    Q_OBJECT

public:
    // The frame takes the control as its child.
    InputFrame(const QString &label, QWidget *control, QWidget *parent = nullptr);

    QString label() const;
    QWidget *control() const { return control_; }
    // An empty text hides the message.
    void setError(const QString &message);
    QString error() const;

private:
    QLabel *label_;
    QWidget *control_;
    QLabel *error_;
};
