/*
 * Turns a colour preset and a text scale into one complete Qt style sheet by filling the
 * placeholders of a fixed template. The build step works out the derived colours, then replaces
 * pictures, colours and text sizes in turn on its own copy of the template. Arrows and ticks
 * become PNG files in a temporary folder, and later builds with the same colours reuse them. The
 * finished text is only returned; applying it is left to the caller.
 */
#include "theme/app_style_sheet.h"

#include "theme/app_theme.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTemporaryDir>
#include <QtGlobal>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Placeholders: colour roles as {role}, text sizes as {fs:N} in unscaled pixels.
const char *const kTemplate = R"(
QToolTip { background-color: {surfaceMuted}; color: {text}; border: 1px solid {border};
  border-radius: 6px; padding: 4px 8px; font-size: {fs:12}; }
QDialog { background-color: {surface}; }
QToolBar { background-color: {surface}; border: none; }
QStatusBar { background-color: {surface}; color: {textMuted}; }
QScrollArea { border: none; }

QLabel[textRole="muted"] { color: {textMuted}; }
QLabel[textRole="faint"] { color: {textFaint}; }
QLabel[textRole="topBarTitle"] { color: {text}; font-size: {fs:20}; font-weight: 700; }
QLabel[textRole="dialogTitle"] { color: {text}; font-size: {fs:18}; font-weight: 600; }
QLabel[textRole="dialogBody"] { color: {textMuted}; font-size: {fs:14}; }

QFrame[frameRole="card"] { background-color: {surface}; border: 1px solid {border}; border-radius: 14px; }
QFrame[frameRole="divider"] { background-color: {border}; border: none; min-height: 1px; max-height: 1px; }
QFrame[frameRole="messageBar"] QLabel { color: {text}; font-size: {fs:13.5}; font-weight: 600; }
QFrame[frameRole="messageBar"][tone="success"] QLabel { color: {onSuccess}; }
QFrame[frameRole="messageBar"][tone="warning"] QLabel { color: {onWarning}; }
QFrame[frameRole="messageBar"][tone="danger"] QLabel { color: {onDanger}; }

QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox {
  background-color: {surfaceMuted}; color: {text}; border: 1px solid {border}; border-radius: 10px;
  padding: 14px 16px; selection-background-color: {accent}; selection-color: {onAccent}; }
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus, QComboBox:focus {
  border: 2px solid {accent}; padding: 13px 15px; }
QLineEdit[error="true"], QPlainTextEdit[error="true"], QTextEdit[error="true"],
QAbstractSpinBox[error="true"], QComboBox[error="true"] { border: 2px solid {danger}; padding: 13px 15px; }
QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled { color: {textFaint}; }
QComboBox { padding-right: 36px; }
QComboBox:focus, QComboBox[error="true"] { padding-right: 35px; }
QComboBox::drop-down { subcontrol-origin: border; subcontrol-position: center right; width: 32px; border: none;
  background: transparent; }
QComboBox::down-arrow { image: url({arrow}); width: 12px; height: 12px; }
QComboBox::down-arrow:disabled { image: url({arrowDisabled}); }
QComboBox QAbstractItemView { background-color: {surfaceMuted}; color: {text}; border: 1px solid {border};
  selection-background-color: {accentSoft}; selection-color: {text}; }
QAbstractItemView QLineEdit, QAbstractItemView QAbstractSpinBox, QAbstractItemView QComboBox {
  padding: 0px 4px; border-radius: 0px; }
QAbstractSpinBox { padding-right: 36px; }
QAbstractSpinBox:focus, QAbstractSpinBox[error="true"] { padding-right: 35px; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { subcontrol-origin: border; width: 32px;
  border: none; background: transparent; }
QAbstractSpinBox::up-button { subcontrol-position: top right; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; }
QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover { background-color: {hover}; }
QAbstractSpinBox::up-arrow { image: url({arrowUp}); width: 12px; height: 12px; }
QAbstractSpinBox::down-arrow { image: url({arrow}); width: 12px; height: 12px; }
QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off { image: url({arrowUpDisabled}); }
QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off { image: url({arrowDisabled}); }

QCheckBox { color: {text}; spacing: 8px; }
QCheckBox::indicator { width: 16px; height: 16px; border: 2px solid {textMuted}; border-radius: 4px;
  background-color: {surfaceMuted}; }
QCheckBox::indicator:hover { border-color: {accent}; }
QCheckBox::indicator:checked { background-color: {accent}; border-color: {checkedEdge}; image: url({check}); }
QCheckBox::indicator:disabled { border-color: {textFaint}; }
QCheckBox::indicator:checked:disabled { background-color: {textFaint}; border-color: {textFaint}; }

QPushButton { background-color: transparent; color: {text}; border: 1px solid {borderStrong};
  border-radius: 10px; padding: 13px 16px; font-size: {fs:13.5}; font-weight: 600; }
QPushButton:hover { background-color: {hover}; }
QPushButton:pressed { background-color: {pressed}; }
QPushButton:disabled { color: {textFaint}; border-color: {border}; }
QPushButton[variant="filled"], QPushButton[variant="raised"] { background-color: {accent}; color: {onAccent};
  border: none; padding: 14px 17px; }
QPushButton[variant="filled"] { font-weight: 700; }
QPushButton[variant="filled"]:hover, QPushButton[variant="raised"]:hover { background-color: {accentHover}; }
QPushButton[variant="filled"]:pressed, QPushButton[variant="raised"]:pressed { background-color: {accentPressed}; }
QPushButton[variant="filled"]:disabled, QPushButton[variant="raised"]:disabled {
  background-color: {surfaceMuted}; color: {textFaint}; }
QPushButton[variant="text"] { background-color: transparent; color: {textMuted}; border: none;
  border-radius: 8px; padding: 12px 14px; }
QPushButton[variant="text"]:hover { background-color: {hover}; }
QPushButton[chip="true"] { background-color: {surfaceMuted}; color: {text}; border: 1px solid {border};
  border-radius: 8px; padding: 4px 10px; font-weight: 500; }
QPushButton[chip="true"]:checked { background-color: {accentSoft}; }

QToolButton { background-color: transparent; color: {textMuted}; border: none; border-radius: 8px; padding: 6px; }
QToolButton:hover { background-color: {hover}; }
QToolButton:pressed { background-color: {pressed}; }
QToolButton[navRole="rail"] { color: {textMuted}; border-radius: 12px; padding: 8px 10px; }
QToolButton[navRole="rail"]:checked { background-color: {railSelected}; color: {accent}; font-weight: 700; }

QTabWidget::pane { border: none; border-top: 1px solid {border}; }
QTabBar::tab { background: transparent; color: {textMuted}; border: none; border-bottom: 2px solid transparent;
  padding: 10px 16px; }
QTabBar::tab:selected { color: {accent}; border-bottom: 2px solid {accent}; }
QTabBar::tab:hover:!selected { color: {text}; }

QAbstractItemView { background-color: {surface}; color: {text}; alternate-background-color: {surfaceMuted};
  border: 1px solid {border}; gridline-color: {border}; selection-background-color: {accentSoft};
  selection-color: {text}; outline: 0; }
QListView::item { border-radius: 12px; padding: 6px 10px; }
QTableView[frozenColumn="true"] { border: none; }
QHeaderView::section { background-color: {heading}; color: {text}; border: none;
  border-right: 1px solid {border}; border-bottom: 1px solid {border}; padding: 8px 10px; font-weight: 600; }
QTableCornerButton::section { background-color: {heading}; border: none; border-bottom: 1px solid {border}; }

QMenu { background-color: {surfaceMuted}; color: {text}; border: 1px solid {border}; border-radius: 10px; padding: 6px; }
QMenu::item { padding: 6px 18px; border-radius: 6px; }
QMenu::item:selected { background-color: {accentSoft}; }
QMenu::separator { height: 1px; background: {border}; margin: 4px 8px; }

QScrollBar:vertical { background: transparent; width: 10px; margin: 0px; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0px; }
QScrollBar::handle:vertical { background: {borderStrong}; border-radius: 4px; min-height: 24px; margin: 1px; }
QScrollBar::handle:horizontal { background: {borderStrong}; border-radius: 4px; min-width: 24px; margin: 1px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
)";

QString hex(const QColor &c) { return c.name(QColor::HexRgb); }

// The marks the sheet draws from pictures, each one stroke on a 48-pixel square.
enum class Mark { down, up, check };

// Style sheets take pictures only from files: each mark is drawn once per colour into a folder
// that lives as long as the process.
QString markImage(Mark mark, const QColor &colour) {
    // Created when the first mark is asked for and removed with its contents when statics are
    // destroyed at exit. The X's are replaced to make the name unique, so two running processes do
    // not share files.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/pelmora-theme-XXXXXX"));
    // Without a folder the url() in the sheet stays empty: the marks are missing, but colours and
    // text sizes are still filled in.
    if (!folder.isValid()) {
        return {};
    }
    // Indexed by the numeric value of Mark, so the order must follow the enum. A new mark needs an
    // entry here and a case in the switch below.
    static const char *const names[] = {"arrow-", "arrow-up-", "check-"};
    // The colour is part of the name, without its leading #: a down arrow in 0x8B949E is stored as
    // arrow-8b949e.png. A theme with other colours gets other paths, so existing pictures are
    // never redrawn in a new colour.
    const QString path =
        folder.filePath(QString::fromLatin1(names[static_cast<int>(mark)]) +
                        colour.name(QColor::HexRgb).mid(1) + QStringLiteral(".png"));
    if (QFile::exists(path)) {
        return path;
    }
    // The sheet gives arrows a 12-pixel box, a quarter of this square, so their 5-pixel stroke
    // comes out about 1.25 pixels wide there.
    QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(
        QPen(colour, mark == Mark::check ? 6.0 : 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Y grows downwards, so a middle point at 30 with ends at 18 points down, and the up arrow
    // swaps the two values. The points leave room at the edges for half the pen width.
    switch (mark) {
    case Mark::down:
        painter.drawPolyline(QPolygonF({QPointF(12, 18), QPointF(24, 30), QPointF(36, 18)}));
        break;
    case Mark::up:
        painter.drawPolyline(QPolygonF({QPointF(12, 30), QPointF(24, 18), QPointF(36, 30)}));
        break;
    case Mark::check:
        painter.drawPolyline(QPolygonF({QPointF(11, 25), QPointF(20, 34), QPointF(37, 15)}));
        break;
    }
    // Painting has to finish before the image is written, because the painter would otherwise
    // still be active on it during the save.
    painter.end();
    image.save(path, "PNG");
    return path;
}

}  // namespace

// Opacity 0 gives base and 1 gives over; nothing is clamped, so it must stay within that range.
// Alpha is ignored and the result is opaque. The hover colour of "black" mixes 6% of 0xE6EDF3 into
// 0x161B22 and gives 0x22282F: red is 22 + 208 * 0.06 = 34.48, rounded to 34.
QColor AppStyleSheet::blend(const QColor &base, const QColor &over, double opacity) {
    const auto mix = [opacity](int a, int b) { return qRound(a + (b - a) * opacity); };
    return QColor(mix(base.red(), over.red()), mix(base.green(), over.green()),
                  mix(base.blue(), over.blue()));
}

QString AppStyleSheet::build(const AppColors &p, double textScale) {
    // Zero, negative and NaN scales all fail the comparison and fall back to unscaled text.
    const double scale = textScale > 0 ? textScale : 1.0;
    // Shared by the text on filled buttons, selected text in input fields, the tick in a checked
    // box and the hover and pressed tints of the accent, so these change together.
    const QColor onAccent = AppTheme::foregroundFor(p.accent);
    // A ticked box keeps an outline the eye finds on the page even where the accent is pale.
    const auto contrast = [](const QColor &a, const QColor &b) {
        // This is the WCAG contrast ratio. Sorting by luminance makes the order of the arguments
        // irrelevant; luminances of 1 and 0 give 1.05 / 0.05 = 21, and equal ones give 1.
        const double la = AppTheme::relativeLuminance(a);
        const double lb = AppTheme::relativeLuminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    // An accent of luminance 0.4 on a surface of 1.0 gives 1.05 / 0.45 = 2.33, so the box keeps
    // the textMuted border it also has when unticked. At luminance 0.2 the ratio is 4.2 and the
    // accent itself is used.
    const QColor checkedEdge = contrast(p.accent, p.surface) >= 3.0 ? p.accent : p.textMuted;
    // Names must match the template's placeholders exactly, since a placeholder with no entry here
    // stays in the sheet as literal text. The hover, pressed, rail and heading colours are mixed
    // from the surface, so they follow the preset without fields of their own.
    const std::vector<std::pair<QString, QColor>> roles = {
        {QStringLiteral("checkedEdge"), checkedEdge},
        {QStringLiteral("background"), p.background},
        {QStringLiteral("surfaceMuted"), p.surfaceMuted},
        {QStringLiteral("surface"), p.surface},
        {QStringLiteral("borderStrong"), p.borderStrong},
        {QStringLiteral("border"), p.border},
        {QStringLiteral("accentSoft"), p.accentSoft},
        {QStringLiteral("accentHover"), blend(p.accent, onAccent, 0.08)},
        {QStringLiteral("accentPressed"), blend(p.accent, onAccent, 0.16)},
        {QStringLiteral("accent"), p.accent},
        {QStringLiteral("onAccent"), onAccent},
        {QStringLiteral("success"), p.success},
        {QStringLiteral("warning"), p.warning},
        {QStringLiteral("danger"), p.danger},
        {QStringLiteral("onSuccess"), AppTheme::foregroundFor(p.success)},
        {QStringLiteral("onWarning"), AppTheme::foregroundFor(p.warning)},
        {QStringLiteral("onDanger"), AppTheme::foregroundFor(p.danger)},
        {QStringLiteral("textMuted"), p.textMuted},
        {QStringLiteral("textFaint"), p.textFaint},
        {QStringLiteral("text"), p.text},
        {QStringLiteral("hover"), blend(p.surface, p.text, 0.06)},
        {QStringLiteral("pressed"), blend(p.surface, p.text, 0.12)},
        {QStringLiteral("railSelected"), blend(p.surface, p.accent, 0.16)},
        {QStringLiteral("heading"), blend(p.surface, p.accent, 0.08)},
    };
    // When editing the template, keep border plus padding constant between states. Inputs go from
    // a 1-pixel border with 14 padding to 2 with 13 on focus or error, and filled buttons drop the
    // border but gain a pixel of padding. Otherwise the content shifts or the control changes
    // size.
    QString sheet = QString::fromUtf8(kTemplate);
    // Each call replaces all occurrences, so the combo box and the spin box share one down arrow.
    // The closing brace is part of the search, which keeps {arrow} from matching inside
    // {arrowDisabled}.
    sheet.replace(QStringLiteral("{arrowDisabled}"), markImage(Mark::down, p.textFaint));
    sheet.replace(QStringLiteral("{arrow}"), markImage(Mark::down, p.textMuted));
    sheet.replace(QStringLiteral("{arrowUpDisabled}"), markImage(Mark::up, p.textFaint));
    sheet.replace(QStringLiteral("{arrowUp}"), markImage(Mark::up, p.textMuted));
    sheet.replace(QStringLiteral("{check}"), markImage(Mark::check, onAccent));
    // The braces around the name make the order of roles irrelevant: {text} cannot match the start
    // of {textMuted}.
    for (const auto &[name, colour] : roles) {
        sheet.replace(QLatin1Char('{') + name + QLatin1Char('}'), hex(colour));
    }
    // Text sizes follow the operator's text scale; paddings and borders do not.
    qsizetype at = 0;
    while ((at = sheet.indexOf(QStringLiteral("{fs:"), at)) >= 0) {
        const qsizetype end = sheet.indexOf(QLatin1Char('}'), at);
        // The 4 is the length of "{fs:". For {fs:12} the closing brace is 6 places after `at`,
        // which leaves 2 characters, "12".
        const double base = sheet.mid(at + 4, end - at - 4).toDouble();
        // At scale 1.5, {fs:13.5} gives 20.25 and becomes 20px; at scale 1 it rounds up to 14px.
        // The lower limit keeps a tiny scale from producing 0px, which is not a usable font size.
        const QString size =
            QString::number(std::max(1, qRound(base * scale))) + QStringLiteral("px");
        sheet.replace(at, end - at + 1, size);
        // The replacement usually differs in length from the placeholder, so `end` no longer fits
        // the text. Moving on by the new size resumes the search right after the inserted value.
        at += size.size();
    }
    return sheet;
}
