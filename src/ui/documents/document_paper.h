#pragma once

#include <QWidget>

class QVBoxLayout;

// A sheet of paper at most 760 wide, centred: paper colour, rounded corners, a soft shadow and a
// double frame (navy outside, gold inside) around its content column.
class DocumentPaper : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 760;

    explicit DocumentPaper(QWidget *parent = nullptr);

    // The column the sheet's pieces go into, stretched to its full width.
    QVBoxLayout *column() const { return column_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *column_;
};
