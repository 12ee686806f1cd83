#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The narrow frame's bar above the page: the section's label and the four help buttons.
class ShellTopBar : public QWidget {
    Q_OBJECT

public:
    explicit ShellTopBar(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const;
    // Tints the icons for the current theme.
    void restyle();

    QToolButton *themeButton() const { return theme_; }
    QToolButton *manualButton() const { return manual_; }
    QToolButton *aboutButton() const { return about_; }
    QToolButton *searchButton() const { return search_; }

Q_SIGNALS:
    void themeRequested();
    void manualRequested();
    void aboutRequested();
    void searchRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *title_ = nullptr;
    QToolButton *theme_ = nullptr;
    QToolButton *manual_ = nullptr;
    QToolButton *about_ = nullptr;
    QToolButton *search_ = nullptr;
};
