/*
 * Builds a modal dialog of captioned values about the program and opens its home page on request.
 * aboutRows supplies the data, rowsColumn and rowLine turn it into widgets, and the constructor
 * puts the result in a scroll area above the close button. A row's action alone decides whether
 * its value becomes a link or selectable text. Labels and values carry object names derived from
 * AboutField, which is how labelOf and valueOf find them without stored pointers.
 */
#include "ui/shell/about_program_dialog.h"

#include "services/platform/platform_services.h"
#include "theme/app_colors.h"
#include "ui/components/guarded_call.h"
#include "ui/components/ui_fonts.h"
#include "ui/shell/program_maker.h"
#include "ui/components/text_colour.h"
#include "utils/app_error.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

// An empty onTap marks a plain value; rowLine tests it to choose the kind of label. field serves
// only to name the row's widgets.
struct AboutRow {
    AboutField field;
    QString label;
    QString value;
    std::function<void()> onTap;
};

// A value that runs its action when clicked.
class LinkValue : public QLabel {
public:
    LinkValue(const QString &text, std::function<void()> onTap, QWidget *parent)
        : QLabel(text, parent), onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        // Acts on release and only while the pointer is still over the label, so a press can be
        // abandoned by dragging away. The position is relative to the widget, as rect() is.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            // The action can throw, as openAboutProgramHome does, and an exception must not pass
            // through Qt's event dispatch, hence guardedCall.
            guardedCall(this, onTap_);
        }
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onTap_;
};

// Gives the look shared by captions and values and returns the same label, so that creation and
// styling fit in one expression. Wrapping matters because the column width is fixed and the scroll
// area shows no horizontal bar.
QLabel *coloured(QLabel *label, const QColor &color, int weight) {
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = UiFonts::body(weight);
    label->setFont(font);
    setTextColour(label, color);
    return label;
}

// The rows in the order shown.
std::vector<AboutRow> aboutRows() {
    return {
        {AboutField::title, QStringLiteral("프로그램 제목"), ProgramMaker::title(), {}},
        {AboutField::webAddress, QStringLiteral("프로그램 제작사 홈페이지"),
         ProgramMaker::webAddress(), [] { openAboutProgramHome(); }},
        {AboutField::authorName,
         QStringLiteral("프로그램 제작자 성명"),
         ProgramMaker::authorName(),
         {}},
        {AboutField::authorPhone,
         QStringLiteral("프로그램 제작자 연락처"),
         ProgramMaker::authorPhone(),
         {}},
        {AboutField::companyPhone,
         QStringLiteral("프로그램 제작회사 연락처"),
         ProgramMaker::companyPhone(),
         {}},
        {AboutField::company, QStringLiteral("프로그램 제작회사"), ProgramMaker::company(), {}},
        {AboutField::companyEmail,
         QStringLiteral("프로그램 제작회사 이메일"),
         ProgramMaker::companyEmail(),
         {}},
        {AboutField::country, QStringLiteral("프로그램 제작국가"), ProgramMaker::country(), {}},
        {AboutField::rights, QStringLiteral("저작권"), ProgramMaker::rights(), {}},
    };
}

// One row: its label at the fixed width, then its value, a link when it reacts to a click.
QWidget *rowLine(const AboutRow &row, QWidget *parent) {
    const AppColors &colors = AppColors::current();
    auto *line = new QWidget(parent);
    auto *cells = new QHBoxLayout(line);
    cells->setContentsMargins(0, 8, 0, 8);
    cells->setSpacing(12);
    auto *label = coloured(new QLabel(row.label, line), colors.textMuted, QFont::Normal);
    // The number is the enum's value: the title row gives "aboutLabel_0" and "aboutValue_0".
    // labelOf and valueOf build the same strings, so both sides must change together.
    label->setObjectName(QStringLiteral("aboutLabel_%1").arg(static_cast<int>(row.field)));
    label->setFixedWidth(AboutProgramDialog::kLabelWidth);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cells->addWidget(label);
    QLabel *value = nullptr;
    if (row.onTap) {
        value = coloured(new LinkValue(row.value, row.onTap, line), colors.accent, QFont::Bold);
        // Starts from the font that coloured has just set, which keeps the bold weight;
        // underlining before that call would be lost, as it replaces the font.
        QFont underlined = value->font();
        underlined.setUnderline(true);
        value->setFont(underlined);
    } else {
        value = coloured(new QLabel(row.value, line), colors.text, QFont::Bold);
        // Lets phone numbers and the like be copied. The link is left out, so dragging over it
        // does not select text.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    value->setObjectName(QStringLiteral("aboutValue_%1").arg(static_cast<int>(row.field)));
    cells->addWidget(value, 1);
    return line;
}

// The rows one under the other, a divider between two.
QWidget *rowsColumn(const std::vector<AboutRow> &rows) {
    // Created without a parent; the caller must give it an owner, which the constructor does
    // through QScrollArea::setWidget.
    auto *content = new QWidget;
    // Of the 460 pixels, the caption takes 168 and the spacing 12, which leaves 280 for a value
    // before it wraps.
    content->setFixedWidth(AboutProgramDialog::kContentWidth);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        column->addWidget(rowLine(rows[i], content));
        // Skips the last row, so nine rows get eight dividers.
        if (i + 1 < rows.size()) {
            auto *divider = new QFrame(content);
            divider->setProperty("frameRole", QStringLiteral("divider"));
            divider->setFixedHeight(1);
            column->addWidget(divider);
        }
    }
    return content;
}

}  // namespace

AboutProgramDialog::AboutProgramDialog(QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("프로그램 정보"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 20, 24, 16);
    outer->setSpacing(12);
    auto *title = new QLabel(QStringLiteral("프로그램 정보"), this);
    title->setTextFormat(Qt::PlainText);
    title->setProperty("textRole", QStringLiteral("dialogTitle"));
    outer->addWidget(title);

    QWidget *content = rowsColumn(aboutRows());
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(content);
    // Keeps the content at its fixed width; a larger dialog shows empty space around the rows and
    // does not stretch them.
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(kContentWidth + 12);
    // Short content sets the minimum itself, and taller content is capped: a hint of 300 gives
    // 300, one of 600 gives 420 with the remainder reached by scrolling.
    scroll->setMinimumHeight(std::min(content->sizeHint().height(), 420));
    outer->addWidget(scroll, 1);

    auto *close = new QPushButton(QStringLiteral("닫기"), this);
    close->setProperty("variant", QStringLiteral("text"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(close);
    outer->addLayout(actions);
}

// findChild searches recursively, so it reaches through the scroll area to the row; it returns
// nullptr if no label has that name.
QLabel *AboutProgramDialog::labelOf(AboutField field) const {
    return findChild<QLabel *>(QStringLiteral("aboutLabel_%1").arg(static_cast<int>(field)));
}

QLabel *AboutProgramDialog::valueOf(AboutField field) const {
    return findChild<QLabel *>(QStringLiteral("aboutValue_%1").arg(static_cast<int>(field)));
}

// The dialog can live on the stack because exec blocks until it is closed. A null context is
// allowed and gives a dialog without a parent; otherwise the whole window becomes the parent, not
// the widget that asked.
void showAboutProgram(QWidget *context) {
    AboutProgramDialog dialog(context ? context->window() : nullptr);
    dialog.exec();
}

void openAboutProgramHome() {
    // Failure is reported by throwing, so a caller inside an event handler has to catch it, as
    // LinkValue does by way of guardedCall.
    if (!PlatformServices::opener().open(ProgramMaker::webUrl())) {
        throw FileSystemError(QStringLiteral("웹 페이지를 열 프로그램을 시작하지 못했습니다."));
    }
}
