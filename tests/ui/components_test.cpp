/*
 * Checks the shared widgets at two levels. Small tests build one or a few widgets, drive them with
 * simulated clicks or direct calls, and read back texts, palettes and geometry; the sheet tests
 * draw whole scenes into pictures for viewing. The helpers search child QLabels, because a widget
 * is judged by the text, colour or picture it ends up showing. Colours come from the theme behind
 * AppColors::current(), which is shared state, so the colour tests set it with ScopedTheme before
 * they build widgets. Geometry is read after the widget is shown and events are processed, since
 * Qt applies layouts late.
 */
#include "scoped_theme.h"
#include "support/screen_picture.h"
#include "ui/components/date_field.h"
#include "ui/components/empty_state.h"
#include "ui/components/header_list_view.h"
#include "ui/components/input_frame.h"
#include "ui/components/labeled_dropdown.h"
#include "ui/components/loading_view.h"
#include "ui/components/message_bar.h"
#include "ui/components/progress_circle.h"
#include "ui/components/section_title.h"
#include "ui/components/stat_card.h"
#include "ui/components/status_chip.h"
#include "ui/components/time_field.h"
#include "ui/components/vault_banner.h"
#include "ui/layout/adaptive_two_pane.h"
#include "ui/layout/readable_width.h"
#include "ui/layout/responsive_tile_grid.h"
#include "ui/signature/signature_capture_dialog.h"
#include "ui/signature/signature_image.h"
#include "ui/signature/signature_pad.h"
#include "ui/signature/signature_pad_controller.h"
#include "ui/signature/signature_png.h"
#include "ui/settings/theme_applier.h"
#include "utils/app_error.h"
#include "utils/format.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace {

QIcon standardIcon(QStyle::StandardPixmap which) {
    return QApplication::style()->standardIcon(which);
}

// Picture labels drop out, as a QLabel holding a pixmap has empty text. The rest keeps child
// order.
QStringList labelTexts(const QWidget &widget) {
    QStringList texts;
    for (const QLabel *label : widget.findChildren<QLabel *>()) {
        if (!label->text().isEmpty()) {
            texts.append(label->text());
        }
    }
    return texts;
}

}  // namespace

TEST(StatCardTest, ReactsToClicksOnlyWithAnAction) {
    int taps = 0;
    StatCard tappable(QStringLiteral("재직"), QStringLiteral("12명"),
                      standardIcon(QStyle::SP_DirIcon), std::nullopt, [&taps] { ++taps; });
    tappable.resize(300, 80);
    // The click and the Space key each run the action once, which gives the 2 expected below; a
    // card that handled only the mouse would stop at 1.
    QTest::mouseClick(&tappable, Qt::LeftButton);
    QTest::keyClick(&tappable, Qt::Key_Space);
    EXPECT_EQ(taps, 2);
    EXPECT_TRUE(tappable.isTappable());

    StatCard plain(QStringLiteral("퇴직"), QStringLiteral("3명"), standardIcon(QStyle::SP_DirIcon));
    EXPECT_FALSE(plain.isTappable());
    EXPECT_EQ(plain.focusPolicy(), Qt::NoFocus);
    // Only the tappable card carries the chevron: one more picture label.
    const auto pictures = [](const QWidget &w) {
        int n = 0;
        for (const QLabel *label : w.findChildren<QLabel *>()) {
            n += label->pixmap().isNull() ? 0 : 1;
        }
        return n;
    };
    EXPECT_EQ(pictures(tappable), pictures(plain) + 1);
}

TEST(StatCardTest, AFailingActionEndsUpOnTheMessageBar) {
    QWidget window;
    window.resize(800, 600);
    // The window owns the card and is also the widget MessageBar::of is asked about below. The
    // action throws, so the card has to catch the error itself: Qt does not support exceptions
    // leaving an event handler.
    auto *card = new StatCard(
        QStringLiteral("미확정"), QStringLiteral("1건"), standardIcon(QStyle::SP_DirIcon),
        std::nullopt, [] { throw StateError(QStringLiteral("급여월을 찾을 수 없습니다.")); },
        &window);
    card->resize(300, 80);
    QTest::mouseClick(card, Qt::LeftButton);
    EXPECT_EQ(MessageBar::of(&window)->text(),
              QStringLiteral("처리에 실패했습니다. (급여월을 찾을 수 없습니다.)"));
}

namespace {

// Matches the whole text and returns the first hit in child order, or null, which callers must
// handle as textColour does.
QLabel *labelWithText(const QWidget &widget, const QString &text) {
    for (QLabel *label : widget.findChildren<QLabel *>()) {
        if (label->text() == text) {
            return label;
        }
    }
    return nullptr;
}

QColor textColour(const QWidget &widget, const QString &text) {
    const QLabel *label = labelWithText(widget, text);
    // A missing label gives an invalid QColor, which equals no theme colour, so the comparison
    // fails with a message instead of crashing on a null pointer.
    return label ? label->palette().color(QPalette::WindowText) : QColor();
}

// The colour of the most opaque pixel of a tinted icon.
QColor ink(const QImage &image) {
    // Alpha starts at 0 and the comparison is strict, so the first of several equally opaque
    // pixels wins and a wholly transparent image ends as black.
    QColor best(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > best.alpha()) {
                best = pixel;
            }
        }
    }
    // The alpha is dropped so that the tint can be compared with an opaque theme colour. Taking
    // the strongest pixel keeps out soft edges, whose colours round badly at low alpha.
    return QColor(best.rgb());
}

QColor iconInk(const QIcon &icon) { return ink(icon.pixmap(QSize(36, 36)).toImage()); }

}  // namespace

TEST(ThemeSwitchTest, ComponentsTakeTheColoursOfTheNewPreset) {
    // All widgets are built under white, so a colour fixed at construction would still be a
    // white-preset colour when the checks run under black.
    ScopedTheme light(QStringLiteral("white"));
    QWidget host;
    auto *column = new QVBoxLayout(&host);
    auto *empty = new EmptyState(standardIcon(QStyle::SP_DirOpenIcon), QStringLiteral("비어 있음"),
                                 QStringLiteral("아직 없습니다."));
    column->addWidget(empty);
    auto *loading = new LoadingView(QStringLiteral("여는 중"), true);
    column->addWidget(loading);
    auto *frame = new InputFrame(QStringLiteral("이름"), new QLineEdit);
    frame->setError(QStringLiteral("필수"));
    column->addWidget(frame);
    auto *date = new DateField(QStringLiteral("입사일"), QStringLiteral("2026-03-02"));
    column->addWidget(date);
    auto *title = new SectionTitle(QStringLiteral("사원"));
    column->addWidget(title);
    auto *card = new StatCard(QStringLiteral("재직"), QStringLiteral("12명"),
                              standardIcon(QStyle::SP_DirIcon), std::nullopt, [] {});
    column->addWidget(card);
    auto *vault = new VaultBanner;
    column->addWidget(vault);
    host.resize(600, 900);
    host.show();
    QApplication::processEvents();

    // A copy, not a reference: it has to keep the white values after the preset changes.
    const AppColors before = AppColors::current();
    ThemeApplier::apply(
        AppTheme::buildTheme(AppTheme::presetById(QStringLiteral("black")), std::nullopt));
    QApplication::processEvents();
    const AppColors &colors = AppColors::current();
    // The checks below prove something only if the presets differ in these roles; with an equal
    // role, a widget that ignored the switch would pass too.
    for (const auto role : {&AppColors::text, &AppColors::textMuted, &AppColors::textFaint,
                            &AppColors::accent, &AppColors::danger, &AppColors::warning}) {
        ASSERT_NE(before.*role, colors.*role);
    }

    EXPECT_EQ(textColour(*empty, QStringLiteral("비어 있음")), colors.text);
    EXPECT_EQ(textColour(*empty, QStringLiteral("아직 없습니다.")), colors.textFaint);
    EXPECT_EQ(loading->findChild<ProgressCircle *>()->color(), colors.accent);
    EXPECT_EQ(textColour(*loading, QStringLiteral("여는 중")), colors.textMuted);
    EXPECT_EQ(textColour(*frame, QStringLiteral("이름")), colors.textMuted);
    EXPECT_EQ(textColour(*frame, QStringLiteral("필수")), colors.danger);
    EXPECT_EQ(textColour(*date, QStringLiteral("입사일")), colors.textMuted);
    // These icons are pictures, not palette colours, so they have to be tinted again on a switch;
    // the ink of the rendered icon shows whether that happened.
    for (const QAction *action : date->lineEdit()->actions()) {
        EXPECT_EQ(iconInk(action->icon()), colors.textMuted) << action->toolTip().toStdString();
    }
    EXPECT_EQ(textColour(*title, QStringLiteral("사원")), colors.text);
    EXPECT_EQ(textColour(*card, QStringLiteral("재직")), colors.textMuted);
    EXPECT_EQ(textColour(*card, QStringLiteral("12명")), colors.text);
    QList<QColor> cardInks;
    for (const QLabel *label : card->findChildren<QLabel *>()) {
        if (!label->pixmap().isNull()) {
            cardInks.append(ink(label->pixmap().toImage()));
        }
    }
    // Child order puts the card's own icon first, in accent because no colour was given, then the
    // chevron, which exists because an action was passed.
    EXPECT_EQ(cardInks, (QList<QColor>{colors.accent, colors.textFaint}));
    EXPECT_EQ(textColour(*vault, VaultBanner::kText), colors.text);
    // Relies on the lock picture being the first label in child order; a label placed before it
    // would be measured instead.
    const QLabel *lockTile = vault->findChildren<QLabel *>().front();
    EXPECT_EQ(ink(lockTile->pixmap().toImage()), colors.warning);
}

TEST(LabeledDropdownTest, ShowsTheCurrentValueAndReportsTheChosenOne) {
    QList<int> chosen;
    LabeledDropdown<int> dropdown(
        QStringLiteral("월"), 3,
        {{1, QStringLiteral("1월")}, {2, QStringLiteral("2월")}, {3, QStringLiteral("3월")}},
        [&chosen](const int &month) { chosen.append(month); });
    EXPECT_EQ(dropdown.label(), QStringLiteral("월"));
    EXPECT_EQ(dropdown.comboBox()->currentText(), QStringLiteral("3월"));
    // The signal carries a position, not a value: index 1 is the second entry, so the callback
    // must get 2. Setting the index in code would not emit activated.
    Q_EMIT dropdown.comboBox()->activated(1);
    EXPECT_EQ(chosen, QList<int>{2});

    LabeledDropdown<QString> none(QStringLiteral("부서"), std::nullopt,
                                  {{QStringLiteral("D1"), QStringLiteral("인사팀")}}, {});
    // Without a current value the box must stay at -1. QComboBox by itself selects the first entry
    // added, which would show a department nobody chose.
    EXPECT_EQ(none.value(), std::nullopt);
    EXPECT_EQ(none.comboBox()->currentIndex(), -1);
}

TEST(EmptyStateTest, ShowsOnlyWhatItIsGiven) {
    EmptyState bare(standardIcon(QStyle::SP_MessageBoxWarning),
                    QStringLiteral("DB를 열 수 없습니다."));
    EXPECT_EQ(labelTexts(bare), QStringList{QStringLiteral("DB를 열 수 없습니다.")});
    EXPECT_TRUE(bare.findChildren<QPushButton *>().isEmpty());

    EmptyState full(standardIcon(QStyle::SP_DirIcon), QStringLiteral("사원이 없습니다."),
                    QStringLiteral("<i>사원 등록</i>을 눌러 시작하세요."),
                    new QPushButton(QStringLiteral("사원 등록")));
    EXPECT_EQ(labelTexts(full).size(), 2);
    EXPECT_EQ(full.findChildren<QPushButton *>().size(), 1);
    // Plain format shows the markup in the detail text as typed; QLabel's default would detect the
    // tags and render them.
    for (const QLabel *label : full.findChildren<QLabel *>()) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
}

TEST(EmptyStateTest, CentresItsContentInAWideSpace) {
    // The first label's parent is the inner column that holds the content. Its geometry is
    // relative to the widget around it, so x is the left gap.
    const auto contentOf = [](const EmptyState &state) {
        return state.findChild<QLabel *>()->parentWidget()->geometry();
    };
    EmptyState wide(standardIcon(QStyle::SP_DirIcon), QStringLiteral("사원이 없습니다."),
                    QStringLiteral("사원 등록을 눌러 시작하세요."));
    wide.resize(1200, 600);
    wide.show();
    QApplication::processEvents();
    EXPECT_EQ(contentOf(wide).width(), EmptyState::kMaxWidth);
    EXPECT_EQ(contentOf(wide).x(), (1200 - EmptyState::kMaxWidth) / 2);

    wide.resize(300, 600);
    QApplication::processEvents();
    EXPECT_EQ(contentOf(wide).x(), 0);
    EXPECT_EQ(contentOf(wide).width(), 300);

    // A caller that centres the state itself still gets the content across its whole width.
    QWidget host;
    auto *column = new QVBoxLayout(&host);
    auto *centred =
        new EmptyState(standardIcon(QStyle::SP_DirIcon), QStringLiteral("사원이 없습니다."));
    // The alignment makes the layout give the widget its preferred width instead of the full row,
    // and the state must then add no gap of its own.
    column->addWidget(centred, 1, Qt::AlignHCenter);
    host.resize(1200, 600);
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(centred->geometry().center().x(), host.rect().center().x());
    EXPECT_EQ(contentOf(*centred).x(), 0);
    EXPECT_EQ(contentOf(*centred).width(), centred->width());
}

namespace {

// Every component once, with Korean text, for a person to look at.
QImage renderSheet(const QString &fileName) {
    auto *sheet = new QWidget;
    sheet->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(sheet);
    // The 24 pixel margin keeps components away from the corner, where the callers read pixel (4,
    // 4) as plain background.
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(14);

    column->addWidget(new SectionTitle(QStringLiteral("이번 달 현황"),
                                       new QPushButton(QStringLiteral("전체 보기"))));
    column->addWidget(new VaultBanner);

    QList<QWidget *> cards{
        new StatCard(QStringLiteral("재직 사원"), QStringLiteral("128명"),
                     standardIcon(QStyle::SP_DirHomeIcon), std::nullopt, [] {}),
        new StatCard(QStringLiteral("이번 달 지급액"), QStringLiteral("412,530,000원"),
                     standardIcon(QStyle::SP_DialogApplyButton), QColor(0x16, 0xA3, 0x4A)),
        new StatCard(QStringLiteral("미마감 근태"), QStringLiteral("3건"),
                     standardIcon(QStyle::SP_MessageBoxWarning), QColor(0xD9, 0x77, 0x06), [] {}),
    };
    column->addWidget(new ResponsiveTileGrid(cards, 240, 12, 12, 4));

    auto *chips = new QHBoxLayout;
    chips->addWidget(new StatusChip(QStringLiteral("확정")));
    chips->addWidget(new StatusChip(QStringLiteral("지각"), QColor(0xD9, 0x77, 0x06)));
    chips->addWidget(new StatusChip(QStringLiteral("결근"), QColor(0xDC, 0x26, 0x26)));
    chips->addWidget(new StatusChip(QStringLiteral("정상"), QColor(0x16, 0xA3, 0x4A)));
    chips->addStretch(1);
    column->addLayout(chips);

    auto *inputs = new QWidget;
    auto *inputRow = new QHBoxLayout(inputs);
    inputRow->setContentsMargins(0, 0, 0, 0);
    inputRow->addWidget(
        new LabeledDropdown<int>(QStringLiteral("고용형태"), 1,
                                 {{1, QStringLiteral("정규")}, {2, QStringLiteral("계약")}}, {}));
    inputRow->addWidget(
        new DateField(QStringLiteral("입사일"), QStringLiteral("2026-03-05"), {}, true));
    inputRow->addWidget(new TimeField(QStringLiteral("출근 시각"), QStringLiteral("09:00"), true));
    auto *required = new DateField(QStringLiteral("퇴사일"), QString(), {}, false, true);
    // The date is empty, so validating it by hand puts the field's answer to a missing value into
    // the picture without any input event.
    required->validate();
    inputRow->addWidget(required);
    column->addWidget(inputs);

    // Row indexes run from 0 to 3, so the count of 4 must not exceed the names. The amount grows
    // per row: index 2 gives 3200000 + 2 * 150000 = 3500000.
    auto *list = new HeaderListView({new SectionTitle(QStringLiteral("사원 목록"))}, 4, [](int i) {
        const QString names[] = {QStringLiteral("김민수"), QStringLiteral("이서연"),
                                 QStringLiteral("박지훈"), QStringLiteral("최유진")};
        return ListRow{names[i],
                       QStringLiteral("인사팀 · 대리"),
                       won(3200000 + i * 150000),
                       QApplication::style()->standardIcon(QStyle::SP_FileIcon),
                       {},
                       [] {}};
    });
    // The sheet's height is what its layout asks for, and a list that can scroll may ask for
    // little; the minimum keeps its rows in the picture.
    list->setMinimumHeight(300);
    auto *empty = new EmptyState(standardIcon(QStyle::SP_DirOpenIcon),
                                 QStringLiteral("휴가 신청이 없습니다."),
                                 QStringLiteral("새 신청이 들어오면 여기에 보입니다."),
                                 new QPushButton(QStringLiteral("휴가 신청")), true);
    column->addWidget(new AdaptiveTwoPane(list, empty, 700, 3, 2));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new LoadingView(QStringLiteral("자료를 여는 중"), true));
    bottom->addWidget(new SignatureImage(
        encodeSignaturePng({SignatureStroke{QPointF(40, 120), QPointF(120, 40), QPointF(200, 130),
                                            QPointF(300, 50), QPointF(420, 110)},
                            SignatureStroke{QPointF(470, 120)}}),
        72));
    column->addLayout(bottom);

    auto readable = std::make_unique<ReadableWidth>(sheet);
    readable->resize(1000, 1000);
    readable->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(readable.get()));
    // The height set before was provisional, as the real need may depend on the width.
    // heightForWidth(1000) answers for a layout that reflows, sizeHint for one that does not.
    readable->resize(1000, sheet->hasHeightForWidth() ? sheet->heightForWidth(1000)
                                                      : sheet->sizeHint().height());
    QApplication::processEvents();
    // Shown after the final resize, so the bar is placed for the size that is captured; the events
    // processed next let it appear before the grab.
    MessageBar::show(sheet, QStringLiteral("저장했습니다. /home/hr/급여명세서_202603.pdf"));
    QApplication::processEvents();

    const QImage shot = readable->grab().toImage();
    EXPECT_FALSE(
        testsupport::savePicture(shot, fileName, QSize(1000, readable->height())).isEmpty());
    for (const QString &shown :
         {QStringLiteral("이번 달 현황"), QStringLiteral("412,530,000원"),
          QStringLiteral("휴가 신청이 없습니다."), QStringLiteral("자료를 여는 중"),
          QStringLiteral("저장했습니다. /home/hr/급여명세서_202603.pdf")})
        testsupport::expectVisibleText(*readable, shown);
    return shot;
}

}  // namespace

TEST(ComponentSheetTest, RendersEveryComponentInALightAndADarkPresetInAScreenshot) {
    {
        // The block ends the white ScopedTheme before the black one is made, so the two scopes do
        // not overlap.
        ScopedTheme theme(QStringLiteral("white"));
        const QImage light = renderSheet(QStringLiteral("components.png"));
        EXPECT_GT(light.height(), 600);
        EXPECT_EQ(light.pixelColor(4, 4), AppColors::current().background);
    }
    ScopedTheme theme(QStringLiteral("black"));
    const QImage dark = renderSheet(QStringLiteral("components_dark.png"));
    EXPECT_EQ(dark.pixelColor(4, 4), AppColors::current().background);
}

TEST(ComponentSheetTest, RendersTheSignatureDialogWhiteInADarkPresetInAScreenshot) {
    ScopedTheme theme(QStringLiteral("black"));
    SignatureCaptureDialog dialog(
        QStringLiteral("급여월 확정 전자서명"),
        QStringLiteral("확정하면 이 달 급여는 읽기 전용이 됩니다. 서명하면 확정합니다."),
        QByteArray("saved"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The stroke has 21 points, from x 60 to 460. y alternates: at x 60, 60 / 20 = 3 is odd and
    // gives 60; at x 80 it is 4 and gives 120.
    dialog.controller()->beginStroke(QPointF(60, 120));
    for (int x = 60; x <= 460; x += 20) {
        dialog.controller()->extendStroke(QPointF(x, 90 + ((x / 20) % 2 ? -30 : 30)));
    }
    dialog.controller()->beginStroke(QPointF(480, 130));
    const QImage shot = dialog.grab().toImage();
    ASSERT_FALSE(
        testsupport::savePicture(shot, QStringLiteral("signature_dialog.png"), dialog.size())
            .isEmpty());
    testsupport::expectVisibleText(
        dialog, QStringLiteral("확정하면 이 달 급여는 읽기 전용이 됩니다. 서명하면 확정합니다."));
    EXPECT_GE(shot.width(), SignatureCaptureDialog::kBodyWidth);
    // The pad stays white with dark ink, as in the stored picture.
    const QImage pad = dialog.pad()->grab().toImage();
    // (260, 170) lies below the zigzag, which reaches y 120, and below the dot at 130, so it shows
    // bare paper.
    EXPECT_EQ(pad.pixelColor(260, 170), QColor(Qt::white));
    // The dialog's own window colour is not white, so the white of the pad is not simply taken
    // from a light palette.
    EXPECT_NE(dialog.palette().color(QPalette::Window), QColor(Qt::white));
}
