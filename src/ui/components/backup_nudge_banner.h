#pragma once

#include <QWidget>

class HrController;
class QLabel;
class QPushButton;

// The warning card that asks for a backup once one is due; it takes no space otherwise.
// It reads the last backup time again on every notification of the holder.
class BackupNudgeBanner : public QWidget {
    Q_OBJECT

public:
    explicit BackupNudgeBanner(HrController &hr, QWidget *parent = nullptr);

    // Reads the setting and shows or hides the card.
    void refresh();

    QString message() const;
    QPushButton *settingsButton() const { return settingsButton_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void restyle();

    HrController &hr_;
    QLabel *icon_ = nullptr;
    QLabel *title_ = nullptr;
    QLabel *message_ = nullptr;
    QPushButton *settingsButton_ = nullptr;
};
