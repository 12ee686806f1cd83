/*
 * Renders sample widgets under the application's themes and checks the pixels, geometry and fonts
 * that result. Each test holds an AppLookGuard, applies a theme and only then builds, shows and
 * grabs its widgets. Two tests share ComponentSheet, while the one on check boxes and spin arrows
 * lays out a dialog of its own. Drawn pixels are counted in two ways, by plain colour distance for
 * text and by contrast ratio for controls. Pictures are saved under themes/ for viewing.
 */
#include "app_look_guard.h"
#include "support/screen_picture.h"
#include "theme/app_theme.h"
#include "ui/settings/theme_applier.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

const QSize kSheetSize(560, 560);

QString themePicture(const QString &name) {
    return QStringLiteral("themes/") + name + QStringLiteral(".png");
}

// The sheet keeps its height; a preset's long description only widens it.
QSize drawnSize(const QWidget &root) {
    // The layout writes the sheet's minimum width when it is activated, which show() does, so call
    // this on a sheet already shown. A minimum of 640 gives 640 by 560, and one of 400 gives 560
    // by 560.
    return {std::max(kSheetSize.width(), root.minimumWidth()), kSheetSize.height()};
}

// A few components in the running theme: the sheet a person looks at to judge a preset.
struct ComponentSheet {
    // Owns the whole widget tree. Widgets put into its layout become its children, so the two
    // label pointers below are borrowed and die with the sheet.
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    QLabel *hangul = nullptr;
    QLabel *otherHangul = nullptr;

    // Reads only the id, label and description from the preset and sets no colours itself, so the
    // theme must be applied before the sheet is built.
    explicit ComponentSheet(const AppColors &preset) {
        root->setAutoFillBackground(true);
        root->setObjectName(QStringLiteral("sheet_") + preset.id);
        auto *column = new QVBoxLayout(root.get());
        column->setContentsMargins(20, 20, 20, 20);
        column->setSpacing(12);

        auto *title = new QLabel(preset.label + QStringLiteral(" · ") + preset.description);
        title->setProperty("textRole", QStringLiteral("topBarTitle"));
        column->addWidget(title);
        // Both texts have seven syllables and their labels get the same width from the column, so
        // their pictures differ through the glyphs and not through length or size.
        hangul = new QLabel(QStringLiteral("가나다라마바사"));
        otherHangul = new QLabel(QStringLiteral("급여명세서확인"));
        for (QLabel *label : {hangul, otherHangul}) {
            label->setTextFormat(Qt::PlainText);
            column->addWidget(label);
        }
        auto *muted = new QLabel(QStringLiteral("보조 설명 글자 0123456789"));
        muted->setProperty("textRole", QStringLiteral("muted"));
        column->addWidget(muted);

        auto *buttons = new QHBoxLayout;
        auto *filled = new QPushButton(QStringLiteral("저장"));
        filled->setProperty("variant", QStringLiteral("filled"));
        auto *outlined = new QPushButton(QStringLiteral("취소"));
        auto *text = new QPushButton(QStringLiteral("더 보기"));
        text->setProperty("variant", QStringLiteral("text"));
        auto *disabled = new QPushButton(QStringLiteral("잠김"));
        disabled->setProperty("variant", QStringLiteral("filled"));
        disabled->setEnabled(false);
        for (QPushButton *b : {filled, outlined, text, disabled}) {
            buttons->addWidget(b);
        }
        // Takes up the spare width, so the buttons keep their natural size instead of being
        // stretched over the row.
        buttons->addStretch(1);
        column->addLayout(buttons);

        auto *edit = new QLineEdit;
        edit->setPlaceholderText(QStringLiteral("사원 이름을 넣으세요"));
        column->addWidget(edit);
        auto *filledEdit = new QLineEdit(QStringLiteral("홍길동 3,250,000원"));
        column->addWidget(filledEdit);

        auto *table = new QTableWidget(3, 3);
        table->setHorizontalHeaderLabels(
            {QStringLiteral("사번"), QStringLiteral("이름"), QStringLiteral("지급액")});
        const char *rows[3][3] = {{"E001", "김민준", "3,200,000"},
                                  {"E002", "이서연", "2,850,000"},
                                  {"E003", "박지호", "4,100,000"}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                // The cells are narrow literals, so the Hangul survives only if the compiler
                // stores them as UTF-8.
                auto *item = new QTableWidgetItem(QString::fromUtf8(rows[r][c]));
                if (c == 2) {
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                }
                table->setItem(r, c, item);
            }
        }
        table->selectRow(1);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        table->setFixedHeight(150);
        column->addWidget(table);

        root->resize(kSheetSize);
        root->ensurePolished();
        root->show();
    }
};

// Adds the red, green and blue distances and counts a pixel when the sum is above 60. On white, a
// grey of 235 gives 3 times 20, exactly 60, and is left out; 234 gives 63 and counts. Faint
// smoothing close to the background is thereby ignored.
int differingPixels(const QImage &image, const QColor &background) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                60) {
                ++count;
            }
        }
    }
    return count;
}

TEST(ThemeRenderTest, EveryPresetRendersItsComponentSheetWithHangulInAScreenshot) {
    const AppLookGuard look;
    for (const AppColors &preset : AppColors::presets()) {
        SCOPED_TRACE(preset.id.toStdString());
        // The nullopt names no font, unlike the Nanum test below, so the font checks in this loop
        // look at what the theme picks when nobody has chosen one.
        ThemeApplier::apply(AppTheme::buildTheme(preset, std::nullopt));
        ComponentSheet sheet(preset);

        const QImage picture = sheet.root->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_FALSE(
            testsupport::savePicture(picture, themePicture(preset.id), drawnSize(*sheet.root))
                .isEmpty());
        testsupport::expectVisibleText(*sheet.root, sheet.hangul->text());
        testsupport::expectVisibleText(*sheet.root, QStringLiteral("저장"));
        // The sheet is painted in the preset's window colour.
        EXPECT_EQ(picture.pixelColor(5, 5), preset.background);

        // The font that draws the labels is a Korean one the machine has.
        const QString family = QFontInfo(sheet.hangul->font()).family();
        // QFontInfo gives the family Qt really matched, not the one asked for, so a fallback font
        // would be the one tested here.
        EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Korean))
            << family.toStdString();

        // Real glyphs: the text area has ink, and two different texts do not draw alike
        // (missing glyphs would draw the same boxes).
        const QImage first = sheet.hangul->grab().toImage();
        const QImage second = sheet.otherHangul->grab().toImage();
        EXPECT_GT(differingPixels(first, preset.background), 40);
        EXPECT_NE(first, second);
    }
}

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. White and
    // black give 1.05 / 0.05, which is 21; equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of `area` that stand out from `background` as a control's parts must (3 : 1).
int standingOut(const QImage &picture, const QRect &area, const QColor &background) {
    int count = 0;
    // Clipping keeps pixelColor inside the picture. An area wholly outside becomes empty, so the
    // loops do not run and the count is 0.
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            // On white, a grey of 148 reaches about 3.03 and counts, while 153 reaches about 2.85
            // and does not.
            if (contrast(picture.pixelColor(x, y), background) >= 3.0) ++count;
        }
    }
    return count;
}

TEST(ThemeRenderTest, EveryPresetDrawsUncheckedBoxesAndSpinArrowsThatStandOut) {
    const AppLookGuard look;
    for (const AppColors &preset : AppColors::presets()) {
        SCOPED_TRACE(preset.id.toStdString());
        ThemeApplier::apply(AppTheme::buildTheme(preset, std::nullopt));
        QDialog dialog;
        auto *column = new QVBoxLayout(&dialog);
        auto *unchecked = new QCheckBox(QStringLiteral("이메일로도 보내기"));
        auto *checked = new QCheckBox(QStringLiteral("확인했습니다"));
        checked->setChecked(true);
        auto *clock = new QTimeEdit(QTime(9, 30));
        clock->setDisplayFormat(QStringLiteral("HH:mm"));
        for (QWidget *w : {static_cast<QWidget *>(unchecked), static_cast<QWidget *>(checked),
                           static_cast<QWidget *>(clock)}) {
            column->addWidget(w);
        }
        dialog.resize(320, 200);
        dialog.show();
        // Lets pending layout and paint events run, so the positions read below match what is
        // grabbed.
        QCoreApplication::processEvents();
        const QImage picture = dialog.grab().toImage();
        if (preset.id == QStringLiteral("black")) {
            EXPECT_FALSE(
                testsupport::savePicture(picture, themePicture("black-controls"), QSize(320, 200))
                    .isEmpty());
        }

        for (QCheckBox *box : {unchecked, checked}) {
            QStyleOptionButton option;
            option.initFrom(box);
            // The style answers in the box's own coordinates. The boxes are direct children of the
            // dialog, so adding pos() gives the place in the grabbed picture: a mark at 0, 4 in a
            // box at 12, 30 lies at 12, 34.
            const QRect mark = box->style()
                                   ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                   .translated(box->pos());
            ASSERT_FALSE(mark.isEmpty());
            // Its outline at least: a 16-pixel square's edge is some 60 pixels.
            EXPECT_GT(standingOut(picture, mark, preset.surface), 40)
                << box->text().toStdString() << " on " << preset.surface.name().toStdString();
        }

        // A QTimeEdit is laid out as a spin box, and its own initStyleOption is protected, so the
        // option is filled by hand. The style may use the frame and button symbols to place the
        // arrows.
        QStyleOptionSpinBox option;
        option.initFrom(clock);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown |
                             QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
        option.buttonSymbols = clock->buttonSymbols();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        option.frame = true;
        for (const auto control : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            const QRect button = clock->style()
                                     ->subControlRect(QStyle::CC_SpinBox, &option, control, clock)
                                     .translated(clock->pos());
            ASSERT_FALSE(button.isEmpty());
            // Arrows are judged against surfaceMuted, the check boxes above against surface. An
            // arrow is small, so 8 contrasting pixels are enough.
            EXPECT_GE(standingOut(picture, button, preset.surfaceMuted), 8)
                << (control == QStyle::SC_SpinBoxUp ? "up" : "down");
            // Beside the time, not over it.
            EXPECT_GE(button.left(), clock->pos().x() + clock->fontMetrics().horizontalAdvance(
                                                            QStringLiteral("00:00")));
        }
    }
}

TEST(ThemeRenderTest, ChosenNanumFontDrawsTheLabelsInAScreenshot) {
    const AppLookGuard look;
    if (!QFontDatabase::families().contains(QStringLiteral("NanumGothic"))) {
        GTEST_SKIP() << "NanumGothic is not installed";
    }
    const AppColors &preset = AppTheme::presetById(QStringLiteral("white"));
    ThemeApplier::apply(AppTheme::buildTheme(preset, QStringLiteral("nanum-gothic"), 1.2));
    ComponentSheet sheet(preset);
    EXPECT_EQ(QFontInfo(sheet.hangul->font()).family(), QStringLiteral("NanumGothic"));
    // pixelSize() is -1 for a font sized in points, so this also requires a size set in pixels.
    // The 17 belongs to the factor 1.2 passed above.
    EXPECT_EQ(sheet.hangul->font().pixelSize(), 17);
    EXPECT_FALSE(testsupport::savePicture(*sheet.root,
                                          themePicture(QStringLiteral("white-nanum-gothic-120")),
                                          drawnSize(*sheet.root))
                     .isEmpty());
    testsupport::expectVisibleText(*sheet.root, sheet.otherHangul->text());
}

}  // namespace
