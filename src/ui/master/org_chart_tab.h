#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/master/org_unit.h"

#include <QGraphicsView>

class OrgChartScene;
class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;

// The chart's view: drag to pan (up to 240 beyond the chart), Ctrl + wheel or a pinch to zoom
// between 0.4 and 2.0; when a gesture ends it reports the scale it left.
class OrgChartView : public QGraphicsView {
    Q_OBJECT

public:
    static constexpr double kMinGesture = 0.4;
    static constexpr double kMaxGesture = 2.0;
    static constexpr double kPanRoom = 240;

    explicit OrgChartView(QWidget *parent = nullptr);
    void showScene(OrgChartScene *scene);
    double scale() const { return transform().m11(); }
    // Scales by the factor within the gesture range, as a pinch or the wheel would.
    void gesture(double factor);
    // Scrolls so the chart's top-left corner is the view's.
    void toChartTopLeft();

Q_SIGNALS:
    void gestureEnded(double scale);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    bool shown_ = false;
};

// "조직도": the departments and the employees in service drawn as a tree of boxes, or as an
// indented list; zoomed and panned in the view, and departments added from it.
class OrgChartTab : public RefreshingPage {
    Q_OBJECT

public:
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 1.5;

    explicit OrgChartTab(HrController &hr, QWidget *parent = nullptr);

    double zoom() const { return zoom_; }
    bool listMode() const { return listMode_; }
    void setZoom(double value);
    void zoomIn();
    void zoomOut();
    void setListMode(bool on);
    void addDepartment();

    const OrgUnit &tree() const { return tree_; }
    OrgChartView *view() const { return view_; }
    OrgChartScene *scene() const { return scene_; }
    QListView *list() const { return list_; }
    QStandardItemModel *listModel() const { return listModel_; }
    QString zoomText() const;

protected:
    void refresh() override;

private:
    void showZoom();

    double zoom_ = 1.0;
    bool listMode_ = false;
    OrgUnit tree_;
    OrgChartView *view_;
    OrgChartScene *scene_ = nullptr;
    QListView *list_;
    QStandardItemModel *listModel_;
    QStackedWidget *pages_;
    QPushButton *zoomButton_;
    QPushButton *chartButton_;
    QPushButton *listButton_;
};
