#pragma once

class QHBoxLayout;
class QLabel;
class QWidget;

// The notice over a record that can no longer change: the lock in the accent colour (following
// the theme), "읽기 전용" and a wrapping plain text beside them.
struct ReadOnlyNotice {
    QHBoxLayout *row = nullptr;  // the card's row, for what a caller adds at its end
    QLabel *text = nullptr;

    // Lays the notice into `card`, which has no layout yet.
    static ReadOnlyNotice fill(QWidget *card);
};
