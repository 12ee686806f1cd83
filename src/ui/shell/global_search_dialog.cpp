#include "ui/shell/global_search_dialog.h"

#include "state/hr_controller.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/text_colour.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int kRowWithSubtitle = 56;
constexpr int kRowPlain = 42;

// One hit: its icon, title and, when there is one, the subtitle; tinted while highlighted.
class HitRow : public QWidget {
public:
    HitRow(const SearchHit &hit, std::function<void()> onClick, QWidget *parent)
        : QWidget(parent), hit_(hit), onClick_(std::move(onClick)) {
        setFixedHeight(hit_.subtitle.isEmpty() ? kRowPlain : kRowWithSubtitle);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(hit_.title);
    }

    void setHighlighted(bool on) {
        if (on != highlighted_) {
            highlighted_ = on;
            update();
        }
    }
    bool highlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent *) override {
        const AppColors &colors = AppColors::current();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(6, 2, -6, -2);
        if (highlighted_) {
            QColor tint = colors.accent;
            tint.setAlphaF(0.10);
            QPainterPath path;
            path.addRoundedRect(area, 10, 10);
            p.fillPath(path, tint);
        }
        const int iconSize = 20;
        const QPointF iconAt(area.left() + 12, (height() - iconSize) / 2.0);
        p.drawPixmap(iconAt, ShellIcons::pixmap(hit_.icon, iconSize, highlighted_ ? colors.accent : colors.textMuted,
                                                devicePixelRatioF()));
        const qreal textLeft = area.left() + 12 + iconSize + 14;
        const QRectF textArea(textLeft, area.top(), area.right() - textLeft - 8, area.height());
        QFont titleFont = UiFonts::body(QFont::DemiBold);
        p.setFont(titleFont);
        p.setPen(colors.text);
        const QFontMetricsF titleMetrics(titleFont);
        if (hit_.subtitle.isEmpty()) {
            p.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                       titleMetrics.elidedText(hit_.title, Qt::ElideRight, textArea.width()));
            return;
        }
        const QFont subFont = UiFonts::smallBody();
        const QFontMetricsF subMetrics(subFont);
        const qreal block = titleMetrics.height() + 2 + subMetrics.height();
        const qreal top = textArea.top() + (textArea.height() - block) / 2;
        p.drawText(QRectF(textLeft, top, textArea.width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   titleMetrics.elidedText(hit_.title, Qt::ElideRight, textArea.width()));
        p.setFont(subFont);
        p.setPen(colors.textMuted);
        p.drawText(QRectF(textLeft, top + titleMetrics.height() + 2, textArea.width(), subMetrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, subMetrics.elidedText(hit_.subtitle, Qt::ElideRight, textArea.width()));
    }

    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            guardedCall(this, onClick_);
        }
    }

private:
    SearchHit hit_;
    std::function<void()> onClick_;
    bool highlighted_ = false;
};

QFrame *divider(QWidget *parent) {
    auto *line = new QFrame(parent);
    line->setProperty("frameRole", QStringLiteral("divider"));
    line->setFixedHeight(1);
    return line;
}

QLabel *mutedLabel(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(UiFonts::smallBody());
    setTextColour(label, AppColors::current().textMuted);
    return label;
}

}  // namespace

GlobalSearchDialog::GlobalSearchDialog(const ShellContext &shell, QWidget *window)
    : QDialog(window, Qt::Popup | Qt::FramelessWindowHint), shell_(shell) {
    const AppColors &colors = AppColors::current();
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(this);
    card->setProperty("frameRole", QStringLiteral("card"));
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);

    field_ = new QLineEdit(card);
    field_->setPlaceholderText(QStringLiteral("사원, 급여월, 화면 이름으로 찾기"));
    field_->addAction(QIcon(ShellIcons::pixmap(ShellIcon::search, 18, colors.textMuted, devicePixelRatioF())),
                      QLineEdit::LeadingPosition);
    field_->installEventFilter(this);
    column->addWidget(field_);
    column->addWidget(divider(card));

    list_ = new QWidget;
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(0);
    scroll_ = new QScrollArea(card);
    scroll_->setWidget(list_);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFrameShape(QFrame::NoFrame);
    column->addWidget(scroll_);

    empty_ = new QWidget(card);
    auto *emptyColumn = new QVBoxLayout(empty_);
    emptyColumn->setContentsMargins(0, 20, 0, 20);
    auto *emptyIcon = new QLabel(empty_);
    emptyIcon->setPixmap(ShellIcons::pixmap(ShellIcon::searchOff, 32, colors.textFaint, devicePixelRatioF()));
    emptyIcon->setAlignment(Qt::AlignCenter);
    auto *emptyText = mutedLabel(QStringLiteral("찾는 결과가 없습니다."), empty_);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyColumn->addWidget(emptyIcon);
    emptyColumn->addWidget(emptyText);
    column->addWidget(empty_);

    column->addWidget(divider(card));
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(8, 2, 8, 2);
    footer->addWidget(mutedLabel(QStringLiteral("↑ ↓ 이동 · Enter 열기 · Esc 닫기"), card));
    footer->addStretch(1);
    count_ = mutedLabel(QString(), card);
    footer->addWidget(count_);
    column->addLayout(footer);

    connect(field_, &QLineEdit::textChanged, this, [this](const QString &text) {
        query_ = text;
        highlighted_ = 0;
        guardedCall(this, [this] { recompute(); });
    });
    connect(field_, &QLineEdit::returnPressed, this, [this] { choose(highlighted_); });
    connect(&shell_.hr, &HrController::changed, this, [this] { guardedCall(this, [this] { recompute(); }); });

    recompute();
}

QString GlobalSearchDialog::countText() const { return count_->text(); }

void GlobalSearchDialog::recompute() {
    hits_ = GlobalSearch::hits(shell_, query_);
    rebuildRows();
}

void GlobalSearchDialog::rebuildRows() {
    for (QWidget *row : rows_) {
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
    for (int i = 0; i < static_cast<int>(hits_.size()); ++i) {
        auto *row = new HitRow(hits_[i], [this, i] { choose(i); }, list_);
        listLayout_->addWidget(row);
        rows_.push_back(row);
    }
    const int n = static_cast<int>(hits_.size());
    count_->setText(QString::number(n) + QStringLiteral("건"));
    scroll_->setVisible(n > 0);
    empty_->setVisible(n == 0);
    setHighlighted(highlighted_);
    place();
}

void GlobalSearchDialog::setHighlighted(int index) {
    const int n = static_cast<int>(hits_.size());
    highlighted_ = n == 0 ? 0 : std::clamp(index, 0, n - 1);
    for (int i = 0; i < n; ++i) {
        static_cast<HitRow *>(rows_[i])->setHighlighted(i == highlighted_);
    }
    if (n > 0) {
        scroll_->ensureWidgetVisible(rows_[highlighted_], 0, 0);
    }
}

void GlobalSearchDialog::choose(int index) {
    if (index < 0 || index >= static_cast<int>(hits_.size())) {
        return;
    }
    chosen_ = hits_[index].action;
    accept();
}

bool GlobalSearchDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int n = static_cast<int>(hits_.size());
        switch (key->key()) {
        case Qt::Key_Down:
            if (n > 0) {
                setHighlighted((highlighted_ + 1) % n);
            }
            return true;
        case Qt::Key_Up:
            if (n > 0) {
                setHighlighted((highlighted_ + n - 1) % n);
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            choose(highlighted_);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GlobalSearchDialog::showEvent(QShowEvent *event) {
    place();
    QDialog::showEvent(event);
    field_->setFocus();
}

void GlobalSearchDialog::place() {
    QRect area;
    if (QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr) {
        area = QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    }
    if (area.isEmpty()) {
        area = QRect(0, 0, kMaxWidth + 2 * kSideGap, kMaxHeight + 2 * kTopGap);
    }
    const int width = std::clamp(area.width() - 2 * kSideGap, 1, kMaxWidth);
    const int maxHeight = std::clamp(area.height() - 2 * kTopGap, 1, kMaxHeight);
    int rowsHeight = 0;
    for (QWidget *row : rows_) {
        rowsHeight += row->height();
    }
    // Everything but the list: field, dividers, footer (or the no-hit block) and margins.
    scroll_->setFixedHeight(0);
    layout()->invalidate();
    const int chrome = layout()->sizeHint().height();
    const int listHeight = rows_.empty() ? 0 : std::max(0, std::min(rowsHeight, maxHeight - chrome));
    scroll_->setFixedHeight(listHeight);
    setFixedSize(width, std::clamp(chrome + listHeight, 1, maxHeight));
    move(area.left() + (area.width() - width) / 2, area.top() + kTopGap);
}
