#pragma once

#include "ui/shell/shell_sections.h"

#include <QWidget>

#include <vector>

// The narrow frame's bar at the foot of the window: one destination per visible section.
class BottomNavBar : public QWidget {
    Q_OBJECT

public:
    explicit BottomNavBar(QWidget *parent = nullptr);

    void setSections(const std::vector<ShellSection> &sections, int selected);
    std::vector<QWidget *> destinations() const { return destinations_; }

Q_SIGNALS:
    void destinationClicked(int position);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<ShellSection> sections_;
    std::vector<QWidget *> destinations_;
    class QHBoxLayout *row_ = nullptr;
};
