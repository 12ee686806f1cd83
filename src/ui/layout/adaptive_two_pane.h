#pragma once

#include <QWidget>

class QBoxLayout;

// Two panes side by side, top-aligned and shared by flex, once the width reaches the breakpoint;
// narrower, the primary above the secondary at full width. The gap is 16 either way.
class AdaptiveTwoPane : public QWidget {
    Q_OBJECT

public:
    static constexpr int kGap = 16;

    struct PaneWidths {
        double primary = 0;
        double secondary = 0;
    };

    // The widget takes both panes.
    AdaptiveTwoPane(QWidget *primary, QWidget *secondary, double breakpoint, int primaryFlex = 1,
                    int secondaryFlex = 1, QWidget *parent = nullptr);

    static bool isSideBySide(double width, double breakpoint);
    static PaneWidths paneWidths(double width, int primaryFlex, int secondaryFlex);

    bool sideBySide() const { return sideBySide_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyMode(bool sideBySide);

    QWidget *primary_;
    QWidget *secondary_;
    double breakpoint_;
    int primaryFlex_;
    int secondaryFlex_;
    QBoxLayout *layout_;
    QSizePolicy::Policy primaryPolicy_;
    QSizePolicy::Policy secondaryPolicy_;
    bool sideBySide_ = false;
};
