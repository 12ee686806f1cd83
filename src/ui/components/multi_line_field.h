#pragma once

#include <QPlainTextEdit>

// A text field of several lines that is always tall enough to show them inside the padding and
// border the style sheet gives every field, whatever the theme and the text size.
class MultiLineField : public QPlainTextEdit {
    Q_OBJECT

public:
    MultiLineField(const QString &text, int lines, QWidget *parent = nullptr);

    int lines() const { return lines_; }
    // How many whole lines the field shows now.
    int shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int heightFor(int lines) const;

    int lines_;
};
