#pragma once

#include <QRect>
#include <QWidget>

// Keeps its child at most 1480 wide, at the top centre of the space it is given.
class ReadableWidth : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxWidth = 1480;

    // The widget takes the child.
    explicit ReadableWidth(QWidget *child, QWidget *parent = nullptr);

    // Where the child goes in the available size, given the height the child asks for at its width
    // (or fills when it grows vertically).
    static QRect childRect(const QSize &available, int childHeight, bool fillHeight);

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void place();
    void followChildHeightForWidth();
    int childHeightAt(int width) const;

    QWidget *child_;
};
