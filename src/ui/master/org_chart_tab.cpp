/*
 * Shows the organisation as a zoomable chart or an indented list, and adds departments to it. A
 * refresh builds one tree and fills both the scene and the list model from it, so switching
 * between them needs no reload. Zoom has two ways in: the buttons and the menu go through setZoom,
 * which scales the view and returns to the corner, while the wheel and the pinch scale the view
 * first and report the result, so the tab only takes over the number.
 */
#include "ui/master/org_chart_tab.h"

#include "db/hr_store.h"
#include "db/ops_database.h"
#include "db/org_repository.h"
#include "models/stored_codes.h"
#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/plain_label.h"
#include "ui/components/ui_fonts.h"
#include "ui/master/master_form_dialog.h"
#include "utils/app_error.h"
#include "ui/master/org_chart_scene.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QNativeGestureEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndent = 20;

// Indents each line of the list by its depth.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyleOptionViewItem indented = option;
        // Only the left edge moves, so the line gets narrower and long text is still cut at the
        // right edge. Depth 2 shifts it by 40; an item without the role counts as depth 0.
        indented.rect.adjust(index.data(kDepthRole).toInt() * kIndent, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
};

QPushButton *toolButton(const QString &text, const QString &tip, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setToolTip(tip);
    // The tip serves as the name because the button's text may be a bare sign or, for the zoom
    // button, change with the scale.
    button->setObjectName(tip);
    button->setProperty("variant", QStringLiteral("outlined"));
    return button;
}

}  // namespace

OrgChartView::OrgChartView(QWidget *parent) : QGraphicsView(parent) {
    setDragMode(QGraphicsView::ScrollHandDrag);
    setRenderHint(QPainter::Antialiasing);
    // Keeps the point under the pointer in place while a gesture changes the scale.
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    // Applies when the whole scene fits in the view, where Qt would otherwise centre it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFrameShape(QFrame::NoFrame);
    viewport()->grabGesture(Qt::PinchGesture);
}

void OrgChartView::showScene(OrgChartScene *scene) {
    setScene(scene);
    // Room to pan past every edge; the chart keeps its natural size.
    setSceneRect(scene->chartRect().adjusted(-kPanRoom, -kPanRoom, kPanRoom, kPanRoom));
}

void OrgChartView::gesture(double factor) {
    // The target is absolute and clamped before it is set, so repeated steps cannot drift out of
    // range: 1.9 times 1.2 is 2.28 and becomes 2.0.
    const double target = std::clamp(scale() * factor, kMinGesture, kMaxGesture);
    setTransform(QTransform::fromScale(target, target));
    // Sent for each wheel step or pinch event, also when the clamp left the scale unchanged.
    Q_EMIT gestureEnded(target);
}

void OrgChartView::toChartTopLeft() {
    // The scene starts the pan room before the chart, and the view scrolls in scaled units.
    const int room = static_cast<int>(std::lround(kPanRoom * scale()));
    // At a scale of 1.5 the room is 360 scrolled units. The scale must therefore be set before
    // this is called.
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum() + room);
    verticalScrollBar()->setValue(verticalScrollBar()->minimum() + room);
}

void OrgChartView::showEvent(QShowEvent *event) {
    QGraphicsView::showEvent(event);
    // Before the first show the view may not have its final size, so a scroll position set earlier
    // may not hold. Later shows leave the position where the user had it.
    if (!shown_) {
        shown_ = true;
        toChartTopLeft();
    }
}

void OrgChartView::wheelEvent(QWheelEvent *event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // One wheel notch of 120 gives about 1.197 and one of -120 its inverse, so a step up and a
        // step down cancel out within the range.
        gesture(std::pow(1.0015, event->angleDelta().y()));
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

bool OrgChartView::viewportEvent(QEvent *event) {
    if (event->type() == QEvent::NativeGesture) {
        auto *pinch = static_cast<QNativeGestureEvent *>(event);
        if (pinch->gestureType() == Qt::ZoomNativeGesture) {
            // The event carries a relative change: 0.05 enlarges by 5 percent, a negative value
            // shrinks.
            gesture(1.0 + pinch->value());
            return true;
        }
    }
    return QGraphicsView::viewportEvent(event);
}

OrgChartTab::OrgChartTab(HrController &hr, QWidget *parent)
    : RefreshingPage(hr, parent), view_(new OrgChartView(this)), list_(new QListView(this)),
      listModel_(new QStandardItemModel(this)), pages_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("orgChartTab"));
    const AppColors &colors = AppColors::current();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 12);
    auto *bar = new QHBoxLayout;
    auto *title =
        plainLabel(QStringLiteral("조직도"), UiFonts::mediumTitle(QFont::Bold), colors.text, this);
    title->setWordWrap(false);
    bar->addWidget(title);
    bar->addSpacing(12);
    QPushButton *minus = toolButton(QStringLiteral("−"), QStringLiteral("축소"), this);
    zoomButton_ = toolButton(QString(), QStringLiteral("배율"), this);
    auto *menu = new QMenu(zoomButton_);
    for (const double z : {0.5, 0.75, 1.0, 1.25, 1.5}) {
        // z is captured by value, as the loop variable is gone by the time the action is chosen.
        menu->addAction(QStringLiteral("%1%").arg(std::lround(z * 100)), this,
                        [this, z] { setZoom(z); });
    }
    zoomButton_->setMenu(menu);
    QPushButton *plus = toolButton(QStringLiteral("+"), QStringLiteral("확대"), this);
    chartButton_ = toolButton(QStringLiteral("조직도"), QStringLiteral("조직도 보기"), this);
    listButton_ = toolButton(QStringLiteral("목록"), QStringLiteral("목록 보기"), this);
    for (QPushButton *mode : {chartButton_, listButton_}) mode->setCheckable(true);
    // The group is exclusive by default: one mode stays checked, and clicking the checked button
    // does not clear it.
    auto *modes = new QButtonGroup(this);
    modes->addButton(chartButton_);
    modes->addButton(listButton_);
    auto *add = new QPushButton(QStringLiteral("+ 부서 추가"), this);
    add->setObjectName(QStringLiteral("addDepartment"));
    add->setProperty("variant", QStringLiteral("filled"));
    for (QWidget *w : std::initializer_list<QWidget *>{minus, zoomButton_, plus}) bar->addWidget(w);
    bar->addSpacing(12);
    bar->addWidget(chartButton_);
    bar->addWidget(listButton_);
    bar->addStretch(1);
    bar->addWidget(add);
    column->addLayout(bar);
    column->addWidget(plainLabel(QStringLiteral("부서의 상위부서와 재직 사원으로 그립니다."),
                                 UiFonts::smallBody(), colors.textMuted, this));
    list_->setModel(listModel_);
    list_->setItemDelegate(new IndentDelegate(list_));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    pages_->addWidget(view_);
    pages_->addWidget(list_);
    column->addWidget(pages_, 1);

    connect(minus, &QPushButton::clicked, this, [this] { run([this] { zoomOut(); }); });
    connect(plus, &QPushButton::clicked, this, [this] { run([this] { zoomIn(); }); });
    connect(chartButton_, &QPushButton::clicked, this, [this] { setListMode(false); });
    connect(listButton_, &QPushButton::clicked, this, [this] { setListMode(true); });
    connect(add, &QPushButton::clicked, this, [this] { run([this] { addDepartment(); }); });
    connect(view_, &OrgChartView::gestureEnded, this, [this](double scale) {
        // The view already has this scale. Calling setZoom here would throw it back to the chart's
        // corner in the middle of a gesture.
        zoom_ = std::clamp(scale, OrgChartView::kMinGesture, OrgChartView::kMaxGesture);
        showZoom();
    });
    refreshNow();
    // This and the zoom below repeat the members' defaults, but they are what checks the chart
    // button and gives the zoom button its text.
    setListMode(false);
    setZoom(1.0);
}

QString OrgChartTab::zoomText() const {
    // Rounded for display only: a gesture that leaves 1.197 shows 120%, while zoom_ keeps the
    // exact value.
    return QStringLiteral("%1%").arg(std::lround(zoom_ * 100));
}

void OrgChartTab::showZoom() { zoomButton_->setText(zoomText()); }

// Takes the value as given: the buttons clamp before they call, and the menu offers only values
// within the range.
void OrgChartTab::setZoom(double value) {
    zoom_ = value;
    // A pure scaling: the view also goes back to the chart's top-left corner.
    view_->setTransform(QTransform::fromScale(value, value));
    // Needs the new transform in place, as the distance to scroll depends on the scale.
    view_->toChartTopLeft();
    showZoom();
}

// Steps from the current value, not to the next menu entry: 1.1 becomes 1.35, and 1.4 stops at
// 1.5.
void OrgChartTab::zoomIn() { setZoom(std::clamp(zoom_ + 0.25, kMinZoom, kMaxZoom)); }
void OrgChartTab::zoomOut() { setZoom(std::clamp(zoom_ - 0.25, kMinZoom, kMaxZoom)); }

void OrgChartTab::setListMode(bool on) {
    listMode_ = on;
    // The cast gives both branches of the conditional one pointer type.
    pages_->setCurrentWidget(on ? static_cast<QWidget *>(list_) : view_);
    chartButton_->setChecked(!on);
    listButton_->setChecked(on);
}

// Replaces the tree, the scene and the list lines together, so they agree. The scale belongs to
// the view and is not touched, so the zoom survives a refresh.
void OrgChartTab::refresh() {
    tree_ = OrgTree::build(hr().departments(),
                           hr().store().ops().employees(QString(), EmploymentStatus::active),
                           hr().store().org().company().name);
    auto *scene = new OrgChartScene(tree_, this);
    view_->showScene(scene);
    // The view has moved to the new scene by now, so the old one can go. On the first refresh
    // scene_ is null and the delete does nothing. The last scene is freed with the tab, its
    // parent.
    delete scene_;
    scene_ = scene;
    listModel_->clear();
    for (const auto &[depth, text] : OrgTree::lines(tree_)) {
        auto *item = new QStandardItem(text);
        // The depth travels beside the text, for IndentDelegate to read, so the text itself needs
        // no leading spaces.
        item->setData(depth, kDepthRole);
        listModel_->appendRow(item);
    }
}

void OrgChartTab::addDepartment() {
    // The id 0 stands for no parent department; it is preselected below and never stored as a
    // parent.
    QList<ChoicePicker::Choice> parents{{0, QStringLiteral("회사 바로 아래")}};
    for (const Department &d : hr().departments()) {
        // Inactive departments are not offered as a parent.
        if (d.isActive) parents << ChoicePicker::Choice{d.id, d.name};
    }
    MasterFormDialog dialog(QStringLiteral("부서 추가"), 420, window());
    dialog.addText(DepartmentField::name, QString());
    dialog.addText(DepartmentField::code, QString());
    dialog.addChoice(DepartmentField::parent, parents, 0);
    dialog.finish();
    // Capturing by reference relies on the dialog outliving the save, which holds as both live
    // within this call.
    dialog.runUntilSaved(this, [&] {
        const QString name = dialog.trimmed(DepartmentField::name);
        const QString code = dialog.trimmed(DepartmentField::code);
        if (name.isEmpty() || code.isEmpty()) {
            // Thrown before anything is stored. Not being a database error with a column, it is
            // not placed under a field.
            throw AppError(QStringLiteral("부서명과 부서코드를 넣으세요."));
        }
        const qint64 parent = dialog.choice(DepartmentField::parent)->value().value_or(0);
        Department added;
        added.code = code;
        added.name = name;
        // Left unset for the choice 0, so the department is saved without a parent.
        if (parent != 0) added.parentId = parent;
        added.sortOrder = 0;
        added.isActive = true;
        hr().saveDepartment(added);
    });
}
