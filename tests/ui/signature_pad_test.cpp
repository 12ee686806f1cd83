/*
 * Follows a signature from mouse events to the stored picture and on to the save callback. The pad
 * turns presses and moves into strokes held by its controller, encodeSignaturePng draws those
 * strokes on a white 520 by 180 picture, and the dialog hands the bytes to its caller. Most checks
 * decode the PNG and look for dark pixels near expected points, which tolerates small differences
 * in line drawing. Tests of the blocking calls register their answer with whenModalShown first,
 * because the call returns only after the dialog has closed.
 */
#include "modal_driver.h"
#include "ui/signature/signature_capture.h"
#include "ui/signature/signature_capture_dialog.h"
#include "ui/signature/signature_image.h"
#include "ui/signature/signature_pad.h"
#include "ui/signature/signature_pad_controller.h"
#include "ui/signature/signature_png.h"
#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Bytes that cannot be read leave a null image of size 0 by 0, so the size checks in the tests
// also catch a failed decode.
QImage decode(const QByteArray &png) {
    QImage image;
    image.loadFromData(png, "PNG");
    return image;
}

// All three channels must be below half, so faint edge pixels left by smoothing do not count as
// ink.
bool isInk(QRgb pixel) { return qRed(pixel) < 128 && qGreen(pixel) < 128 && qBlue(pixel) < 128; }

// qRgb sets full opacity, so a transparent pixel does not pass as white.
bool isWhite(QRgb pixel) { return pixel == qRgb(255, 255, 255); }

// Any dark pixel within a small square around the point.
bool inkNear(const QImage &image, QPoint at, int reach = 2) {
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && isInk(image.pixel(p))) {
                return true;
            }
        }
    }
    return false;
}

int inkCount(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += isInk(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Needs at least one point. The first is the press, the later ones are moves, and the release
// repeats the last position.
void drag(QWidget *pad, const QList<QPoint> &path) {
    QTest::mousePress(pad, Qt::LeftButton, {}, path.first());
    for (qsizetype i = 1; i < path.size(); ++i) {
        // A move is caused by no button of its own, so the first button argument is NoButton,
        // while the second says that the left one is still held down.
        QMouseEvent move(QEvent::MouseMove, QPointF(path.at(i)),
                         pad->mapToGlobal(QPointF(path.at(i))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(pad, &move);
    }
    QTest::mouseRelease(pad, Qt::LeftButton, {}, path.last());
}

// Shows a fresh dialog without a saved signature for each test. It is not run modally, so the test
// keeps control and can send events to it directly.
class SignatureDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog = new SignatureCaptureDialog(QStringLiteral("급여월 확정 전자서명"),
                                            kSignatureCaptureMessage, std::nullopt);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    // The guarded pointer turns null if the dialog has already been destroyed, and deleting null
    // does nothing.
    void TearDown() override { delete dialog.data(); }

    QPointer<SignatureCaptureDialog> dialog;
};

}  // namespace

TEST_F(SignatureDialogTest, ADragIsInkedAlongItsPathOnA520By180WhitePicture) {
    ASSERT_EQ(dialog->pad()->size(), QSize(520, 180));
    drag(dialog->pad(), {{40, 90}, {120, 60}, {200, 120}, {300, 90}});
    ASSERT_EQ(dialog->controller()->strokes().size(), 1);
    // One press and three moves make four points; the release at the last position adds none.
    EXPECT_EQ(dialog->controller()->strokes().first().size(), 4);

    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_TRUE(dialog->signaturePng().has_value());
    const QImage picture = decode(*dialog->signaturePng());
    ASSERT_EQ(picture.size(), QSize(520, 180));
    // The corners of a 520 by 180 picture end at 519 and 179, and white there shows that the
    // background is filled and not left transparent.
    for (QPoint corner : {QPoint(0, 0), QPoint(519, 0), QPoint(0, 179), QPoint(519, 179)}) {
        EXPECT_TRUE(isWhite(picture.pixel(corner))) << corner.x() << "," << corner.y();
    }
    // On the vertices and halfway along each segment.
    for (QPoint p : {QPoint(40, 90), QPoint(80, 75), QPoint(120, 60), QPoint(160, 90),
                     QPoint(200, 120), QPoint(250, 105), QPoint(300, 90)}) {
        // Midpoints matter because ink only at the recorded points would pass a check of the
        // vertices alone. Between (40, 90) and (120, 60), for example, the line must cross (80,
        // 75).
        EXPECT_TRUE(inkNear(picture, p)) << p.x() << "," << p.y();
    }
    EXPECT_FALSE(inkNear(picture, QPoint(400, 40), 10));
}

TEST_F(SignatureDialogTest, TwoDragsAreTwoStrokesWithNothingBetweenThem) {
    drag(dialog->pad(), {{40, 40}, {100, 40}});
    drag(dialog->pad(), {{300, 140}, {360, 140}});
    ASSERT_EQ(dialog->controller()->strokes().size(), 2);
    // Encodes the controller's strokes directly, so the dialog need not be saved and closed first.
    const QImage picture = decode(encodeSignaturePng(dialog->controller()->strokes()));
    EXPECT_TRUE(inkNear(picture, QPoint(70, 40)));
    EXPECT_TRUE(inkNear(picture, QPoint(330, 140)));
    // The end of the first stroke at (100, 40) and the start of the second at (300, 140) have
    // their midpoint at (200, 90).
    EXPECT_FALSE(inkNear(picture, QPoint(200, 90), 6));  // where a joining line would run
}

TEST_F(SignatureDialogTest, AClickLeavesADot) {
    QTest::mouseClick(dialog->pad(), Qt::LeftButton, {}, QPoint(260, 90));
    ASSERT_EQ(dialog->controller()->strokes().size(), 1);
    // A press without a move is a stroke of one point, which has no segment to draw and still has
    // to leave a mark.
    EXPECT_EQ(dialog->controller()->strokes().first().size(), 1);
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog->signaturePng().has_value());
    const QImage picture = decode(*dialog->signaturePng());
    EXPECT_TRUE(isInk(picture.pixel(260, 90)));
    // Radius 1.4: a dot, not a blot.
    const int ink = inkCount(picture);
    // A circle of radius 1.4 covers about 6 pixels, and 9 allows for a full square of 3 by 3.
    EXPECT_GE(ink, 1);
    EXPECT_LE(ink, 9);
}

// Refusing must leave the dialog open with no picture stored, so the same dialog can still be
// completed afterwards.
TEST_F(SignatureDialogTest, AnEmptyPadIsRefusedWithASentenceAndOneDrawingThenCloses) {
    EXPECT_EQ(dialog->notice(), QString());
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->signaturePng().has_value());
    EXPECT_EQ(dialog->notice(),
              "서명란이 비어 있습니다. 서명란에 서명을 그린 뒤 「서명 저장」을 누르세요.");
    EXPECT_TRUE(dialog->findChild<QLabel *>(QStringLiteral("signatureNotice"))->isVisible());

    // The first stroke answers the notice, and one press of "서명 저장" closes with it.
    drag(dialog->pad(), {{40, 40}, {100, 100}});
    EXPECT_EQ(dialog->notice(), QString());
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->signaturePng().has_value());
}

TEST_F(SignatureDialogTest, RedrawEmptiesThePadAndPutsAFreshOneInItsPlace) {
    drag(dialog->pad(), {{40, 40}, {100, 100}});
    // A guarded pointer, because redrawing may destroy the old pad. If it does, the pointer reads
    // null and the comparison below still holds.
    const QPointer<SignaturePad> old(dialog->pad());
    QTest::mouseClick(dialog->redrawButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog->controller()->isEmpty());
    EXPECT_NE(dialog->pad(), old.data());
    // Saving straight after a redraw is refused like any empty pad, which shows that the old
    // strokes are not kept for the picture.
    QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());

    dialog->show();
    // Lets pending layout and show events reach the replacement pad before the mouse events are
    // sent to it.
    QApplication::processEvents();
    drag(dialog->pad(), {{10, 10}, {20, 20}});
    // A count of one shows that the new pad feeds the same controller and that the stroke from
    // before the redraw is gone.
    EXPECT_EQ(dialog->controller()->strokes().size(), 1);
}

TEST(SignaturePadControllerTest, AMoveWithNoStrokeIsIgnored) {
    SignaturePadController controller;
    EXPECT_TRUE(controller.isEmpty());
    // False tells the caller that nothing was added; a stroke has to be started by beginStroke
    // first.
    EXPECT_FALSE(controller.extendStroke(QPointF(5, 5)));
    EXPECT_TRUE(controller.strokes().isEmpty());

    SignaturePad pad(&controller);
    pad.resize(520, 180);
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), pad.mapToGlobal(QPointF(30, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&pad, &move);
    EXPECT_TRUE(controller.strokes().isEmpty());

    controller.beginStroke(QPointF(1, 1));
    // Clearing also ends the stroke in progress. Otherwise the next move would extend a stroke
    // that no longer exists or leave a new one on an emptied pad.
    controller.clear();  // cleared while the pointer is still down
    QApplication::sendEvent(&pad, &move);
    EXPECT_TRUE(controller.strokes().isEmpty());
}

TEST(SignaturePadControllerTest, StrokesWithoutPointsCountAsEmpty) {
    SignaturePadController controller;
    controller.beginStroke(QPointF(1, 1));
    EXPECT_FALSE(controller.isEmpty());
    controller.clear();
    EXPECT_TRUE(controller.isEmpty());
    // The encoder has to accept a stroke with no points, which has no first point to start a line
    // from.
    const QImage blank = decode(encodeSignaturePng({SignatureStroke{}}));
    EXPECT_EQ(inkCount(blank), 0);
}

TEST(SignaturePngTest, InkOutsideThePictureIsCutOff) {
    const QImage picture =
        decode(encodeSignaturePng({SignatureStroke{QPointF(500, 90), QPointF(700, 90)}}));
    ASSERT_EQ(picture.size(), QSize(520, 180));
    // The line runs to x = 700 but the picture ends at 519. Its visible part must still reach the
    // edge, so a point outside does not drop the whole stroke.
    EXPECT_TRUE(inkNear(picture, QPoint(515, 90)));
}

TEST(SignaturePadTest, ThePadOnScreenMatchesTheStoredPicture) {
    SignaturePadController controller;
    SignaturePad pad(&controller);
    pad.resize(520, 180);
    controller.beginStroke(QPointF(60, 60));
    controller.extendStroke(QPointF(460, 120));
    // grab() renders the widget without it being shown, so no window is needed here.
    const QImage screen = pad.grab().toImage();
    const QImage stored = decode(encodeSignaturePng(controller.strokes()));
    // The midpoint of (60, 60) and (460, 120) is (260, 90), checked in both pictures so that what
    // the signer sees is what gets stored.
    EXPECT_TRUE(inkNear(screen, QPoint(260, 90)));
    EXPECT_TRUE(inkNear(stored, QPoint(260, 90)));
    EXPECT_TRUE(isWhite(screen.pixel(260, 30)));
}

TEST(SignatureCaptureTest, UseSavedReturnsTheStoredBytesUnchanged) {
    // Deliberately not a PNG: any attempt to decode or encode the saved signature again would
    // change these bytes or fail.
    const QByteArray saved("saved-signature-bytes");
    QWidget screen;
    whenModalShown([](QWidget *modal) {
        auto *dialog = qobject_cast<SignatureCaptureDialog *>(modal);
        if (!dialog || !dialog->useSavedButton()) {
            ADD_FAILURE() << "no saved-signature button";
            // The dialog has to be closed on this path too, or the capture call would keep waiting
            // and the test would hang.
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        dialog->useSavedButton()->click();
    });
    EXPECT_EQ(captureElectronicSignature(&screen, QStringLiteral("내 전자서명 등록"),
                                         kSignatureCaptureMessage, saved),
              std::optional<QByteArray>(saved));
}

TEST(SignatureCaptureTest, WithoutASavedSignatureThereIsNoUseSavedButton) {
    SignatureCaptureDialog dialog(QStringLiteral("서명"), kSignatureCaptureMessage, std::nullopt);
    EXPECT_EQ(dialog.useSavedButton(), nullptr);
    // Looks through the captions as well, since a null accessor alone would not rule out a button
    // that is still on the dialog.
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        EXPECT_NE(button->text(), QStringLiteral("내 서명 사용"));
    }
}

TEST(SignatureCaptureTest, PromptSavesTheDrawingForTheDocument) {
    QWidget screen;
    QList<SignatureSaveRequest> saved;
    whenModalShown([](QWidget *modal) {
        auto *dialog = qobject_cast<SignatureCaptureDialog *>(modal);
        drag(dialog->pad(), {{50, 50}, {150, 120}});
        dialog->saveButton()->click();
    });
    // Returns true when the drawing was handed to the callback. The id, type and role given here
    // must arrive in the request unchanged, next to the encoded picture.
    const bool stored = promptAndSaveSignature(
        &screen, [&saved](const SignatureSaveRequest &r) { saved.append(r); }, 42,
        QStringLiteral("CERTIFICATE"), QStringLiteral("ISSUER"),
        QStringLiteral("증명서 발급 전자서명"),
        {.documentKey = QStringLiteral("CERT-20260305-001")});
    EXPECT_TRUE(stored);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().documentId, 42);
    EXPECT_EQ(saved.first().documentKey, QStringLiteral("CERT-20260305-001"));
    EXPECT_EQ(saved.first().documentType, QStringLiteral("CERTIFICATE"));
    EXPECT_EQ(saved.first().signerRole, QStringLiteral("ISSUER"));
    // No name given: the store names the real signer.
    EXPECT_EQ(saved.first().signerName, QString());
    EXPECT_EQ(decode(saved.first().png).size(), QSize(520, 180));
}

TEST(SignatureCaptureTest, CancelStoresNothing) {
    QWidget screen;
    int saves = 0;
    whenModalShown([](QWidget *modal) {
        qobject_cast<SignatureCaptureDialog *>(modal)->cancelButton()->click();
    });
    // A cancelled dialog gives false and leaves the callback uncalled, so the caller has nothing
    // to undo.
    EXPECT_FALSE(promptAndSaveSignature(
        &screen, [&saves](const SignatureSaveRequest &) { ++saves; }, 1, QStringLiteral("PAYSLIP"),
        QStringLiteral("EMPLOYEE"), QStringLiteral("급여명세서 수령 확인"),
        {.signerName = QStringLiteral("김민수")}));
    EXPECT_EQ(saves, 0);
}

TEST(SignatureCaptureTest, AScreenClosedDuringTheDialogStoresNothing) {
    // Allocated on the heap because the answer below destroys it while the prompt is still
    // running; the pointer must not be used after that.
    auto *screen = new QWidget;
    int saves = 0;
    whenModalShown([screen](QWidget *modal) {
        auto *dialog = qobject_cast<SignatureCaptureDialog *>(modal);
        drag(dialog->pad(), {{50, 50}, {150, 120}});
        dialog->saveButton()->click();
        // The signature has already been accepted at this point. The prompt must still notice that
        // its parent is gone and drop the drawing without calling the save.
        delete screen;
    });
    EXPECT_FALSE(promptAndSaveSignature(
        screen, [&saves](const SignatureSaveRequest &) { ++saves; }, 1,
        QStringLiteral("EVALUATION"), QStringLiteral("EVALUATOR"),
        QStringLiteral("평가 확정 전자서명")));
    EXPECT_EQ(saves, 0);
}

TEST(SignatureCaptureTest, ARefusedSaveReachesTheCaller) {
    QWidget screen;
    whenModalShown([](QWidget *modal) {
        auto *dialog = qobject_cast<SignatureCaptureDialog *>(modal);
        // One click is enough for a drawing, so the dialog accepts it and the save is reached.
        QTest::mouseClick(dialog->pad(), Qt::LeftButton, {}, QPoint(10, 10));
        dialog->saveButton()->click();
    });
    EXPECT_THROW(promptAndSaveSignature(
                     &screen,
                     [](const SignatureSaveRequest &) {
                         // The prompt lets this exception through and does not turn it into false,
                         // so a caller can tell a refused save from a cancelled dialog.
                         throw StateError(QStringLiteral("이미 확정된 급여월입니다."));
                     },
                     7, QStringLiteral("PAYROLL_PERIOD"), QStringLiteral("APPROVER"),
                     QStringLiteral("급여월 확정 전자서명")),
                 StateError);
}

TEST(SignatureImageTest, FitsThePictureToTheHeightAtTheLeft) {
    // The smaller of the two ratios sets the scale. For a height of 72 it is 72 / 180 = 0.4,
    // giving 520 x 0.4 = 208 at the left edge. In a box 104 wide it is 0.2, giving a height of 36
    // and (72 - 36) / 2 = 18 above it.
    EXPECT_EQ(SignatureImage::placement(QSizeF(520, 180), QSizeF(600, 72)), QRectF(0, 0, 208, 72));
    // A narrow box scales by width and centres the picture vertically.
    EXPECT_EQ(SignatureImage::placement(QSizeF(520, 180), QSizeF(104, 72)), QRectF(0, 18, 104, 36));

    SignatureImage image(encodeSignaturePng({SignatureStroke{QPointF(10, 10), QPointF(500, 170)}}),
                         72);
    EXPECT_TRUE(image.hasImage());
    EXPECT_EQ(image.sizeHint(), QSize(208, 72));
    SignatureImage broken(QByteArray("not a png"), 56);
    // Unreadable bytes give a widget without an image and no exception, so hasImage() is the way
    // to find out.
    EXPECT_FALSE(broken.hasImage());
}
