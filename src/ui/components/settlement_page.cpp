/*
 * Builds a page from a title bar, a notice and a scrolling body, and switches between them by
 * visibility alone. The constructor makes all the parts once, so the protected methods can assume
 * that they exist. Buttons added to the bar are kept in a list that showActions and actionLabels
 * walk. The getters read back what is shown from the widgets' own hidden flags, so no second copy
 * of that state has to be kept in step.
 */
#include "ui/components/settlement_page.h"

#include "ui/components/back_button.h"
#include "ui/components/empty_state.h"
#include "ui/components/section_title.h"
#include "ui/components/ui_fonts.h"
#include "ui/components/page_stack.h"
#include "ui/components/read_only_notice.h"
#include "ui/components/shell_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

SettlementPage::SettlementPage(const ShellContext &context, const QString &missingTitle,
                               QWidget *parent)
    : RefreshingPage(context.hr, parent), context_(context) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 16, 20, 0);
    outer->setSpacing(12);

    buildTitleBar(outer);

    // The notice page keeps a back button of its own: it has no title bar to leave by.
    missing_ = new EmptyState(ShellIcons::icon(ShellIcon::searchOff), missingTitle, std::nullopt,
                              nullptr, false, this);
    // The notice and the scroll area both have stretch 1. A hidden widget takes no room in the
    // layout, so whichever of the two is shown fills the height.
    outer->addWidget(missing_, 1, Qt::AlignHCenter);

    buildBody(outer);
}

void SettlementPage::buildTitleBar(QVBoxLayout *outer) {
    bar_ = new QWidget(this);
    auto *bar = new QHBoxLayout(bar_);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(6);
    bar->addWidget(makeBackButton(this));
    title_ = new QLabel(bar_);
    title_->setObjectName(QStringLiteral("pageTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setProperty("textRole", QStringLiteral("topBarTitle"));
    bar->addWidget(title_, 1);
    outer->addWidget(bar_);
}

void SettlementPage::buildBody(QVBoxLayout *outer) {
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 24);
    body_->setSpacing(12);

    readOnly_ = new QFrame(content);
    readOnly_->setObjectName(QStringLiteral("readOnlyCard"));
    readOnly_->setProperty("surface", QStringLiteral("card"));
    readOnlyLabel_ = ReadOnlyNotice::fill(readOnly_).text;
    body_->addWidget(readOnly_);
    readOnly_->hide();

    scroll->setWidget(content);
    scroll_ = scroll;
    outer->addWidget(scroll, 1);
}

QPushButton *SettlementPage::addAction(const QString &label, const std::function<void()> &handler) {
    auto *button = new QPushButton(label, bar_);
    button->setProperty("variant", QStringLiteral("text"));
    // The handler is captured by copy because the caller's reference may be gone by the time of
    // the click. With this page as context, the connection ends when the page is destroyed.
    connect(button, &QPushButton::clicked, this, [this, handler] { run(handler); });
    bar_->layout()->addWidget(button);
    actions_ << button;
    return button;
}

QWidget *SettlementPage::addSection(const QString &title, QWidget *content) {
    // The section starts as a child of the page, and body_->addWidget below reparents it to the
    // scrolled content.
    auto *section = new QWidget(this);
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SectionTitle(title, nullptr, section));
    column->addWidget(content);
    body_->addWidget(section);
    return section;
}

void SettlementPage::setTitle(const QString &text) { title_->setText(text); }

void SettlementPage::showActions(const QList<QPushButton *> &shown) {
    for (QPushButton *button : std::as_const(actions_)) button->setVisible(shown.contains(button));
}

void SettlementPage::setMissing(bool missing) {
    missing_->setVisible(missing);
    scroll_->setVisible(!missing);
    title_->setVisible(!missing);
    // Only the missing state touches the actions. After setMissing(false) they stay hidden until
    // showActions is called.
    if (missing) showActions({});
}

void SettlementPage::setReadOnly(const QString &text) {
    readOnly_->setVisible(!text.isNull());
    readOnlyLabel_->setText(text);
}

// isHidden looks at the label's own flag, while isVisible would also be false whenever a parent is
// not on screen.
QString SettlementPage::title() const { return title_->isHidden() ? QString() : title_->text(); }

QStringList SettlementPage::actionLabels() const {
    QStringList shown;
    for (const QPushButton *button : actions_) {
        if (!button->isHidden()) shown << button->text();
    }
    return shown;
}

bool SettlementPage::isMissing() const { return !missing_->isHidden(); }

QString SettlementPage::readOnlyText() const {
    return readOnly_->isHidden() ? QString() : readOnlyLabel_->text();
}

void SettlementPage::replaceWith(QWidget *page) {
    PageStack *stack = PageStack::of(this);
    if (!stack) return;
    // The new page goes on first, then this one is taken out by name because it is no longer on
    // top: [list, this] becomes [list, this, page], then [list, page].
    stack->push(page);
    stack->pop(this);
}

void SettlementPage::open(QWidget *page) {
    if (PageStack *stack = PageStack::of(this)) stack->push(page);
}
