/*
 * Builds the certificate and contract preview sheets, and the parts they are made of, from fixed
 * data and reads back fonts, label texts, table rows and painted pixels. The helpers fill a
 * sources struct from one shared company and employee and turn it into export data through
 * fromSources, so a test varies just the signatures or the seal. Two tests also save their sheet
 * as a picture at 760 pixels wide. The desk tests put a sheet on its desk and compare colours
 * under two themes and positions at three widths.
 */
#include "../scoped_theme.h"

#include "models/certificate_export_data.h"
#include "models/contract_export_data.h"
#include "support/screen_picture.h"
#include "support/store_kit.h"
#include "ui/documents/certificate_preview_sheet.h"
#include "ui/documents/company_stamp.h"
#include "ui/documents/contract_preview_sheet.h"
#include "ui/documents/document_desk.h"
#include "ui/documents/document_kv_table.h"
#include "ui/documents/document_letterhead.h"
#include "ui/documents/document_sign_table.h"
#include "ui/documents/document_signatures.h"
#include "ui/documents/document_title_block.h"
#include "ui/documents/paper_colours.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Encodes a 120 x 60 picture of one flat colour. A single colour lets a test recognise the picture
// by one pixel, and the oblong shape differs from the round stamp it is drawn into.
QByteArray png(const QColor &colour) {
    QImage image(120, 60, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The sheet's own company: a name, the English name for the letterhead and one issuing person.
CompanyProfile company() {
    // businessType and businessItem are left unset on purpose of the letterhead test, which
    // expects the representative alone in the details line until it fills them in.
    return {.name = QStringLiteral("펠모라상사"),
            .nameEn = QStringLiteral("Pelmora Trading"),
            .businessNo = QStringLiteral("123-45-67890"),
            .address = QStringLiteral("서울특별시 중구 세종대로 110"),
            .phone = QStringLiteral("02-1234-5678"),
            .issuerName = QStringLiteral("이담당"),
            .representative = QStringLiteral("김대표")};
}

Employee employee() {
    return testsupport::employee({.employeeNo = QStringLiteral("E001"),
                                  .name = QStringLiteral("홍길동"),
                                  .departmentId = 1,
                                  .positionId = 1,
                                  .hireDate = QStringLiteral("2020-03-02")});
}

// The two flags are independent: one adds the issuer's signature, the other the company's stored
// seal. Without them the optional signature stays absent and sealPng stays empty.
CertificateExportData certificate(bool signed_, bool seal) {
    CertificateSources s;
    s.typeCode = QStringLiteral("EMPLOYMENT");
    s.company = company();
    if (seal) s.company.sealPng = png(QColor(0x00, 0x80, 0x00));
    s.employee = employee();
    s.issueDate = QStringLiteral("2025-03-04");
    if (signed_) {
        ElectronicSignature signature;
        signature.signerName = QStringLiteral("이담당");
        signature.imagePng = png(Qt::black);
        s.issuerSignature = signature;
    }
    return CertificateExportData::fromSources(s);
}

ContractExportData contract(bool signedByBoth) {
    ContractSources s;
    s.company = company();
    s.contract.contractNo = QStringLiteral("C-1");
    s.contract.contractType = QStringLiteral("REGULAR");
    s.contract.startDate = QStringLiteral("2025-01-01");
    // A status is set so that the sheet has one it could show; the contract test then checks that
    // no row carries it.
    s.contract.status = QStringLiteral("ACTIVE");
    s.contract.weeklyHours = 40;
    s.employee = employee();
    if (signedByBoth) {
        // One signature for each of the two roles, which is why the sign table is expected to show
        // two pictures, and none when the flag is false.
        for (const char *role : {"COMPANY", "EMPLOYEE"}) {
            ElectronicSignature signature;
            signature.signerRole = QString::fromLatin1(role);
            signature.signerName = QStringLiteral("서명자");
            signature.signedAt = QStringLiteral("2025-01-15 09:00:00");
            signature.imagePng = png(Qt::black);
            s.signatures.append(signature);
        }
    }
    return ContractExportData::fromSources(s);
}

QStringList labelTexts(const QWidget &widget) {
    QStringList texts;
    for (const QLabel *label : widget.findChildren<QLabel *>()) texts << label->text();
    return texts;
}

QImage rendered(QWidget &widget, int width) {
    // heightForWidth gives -1 when a widget's height does not depend on its width, hence the
    // fallback to the size hint.
    widget.resize(width, widget.heightForWidth(width) > 0 ? widget.heightForWidth(width)
                                                          : widget.sizeHint().height());
    widget.adjustSize();
    // adjustSize may have changed the width, so the asked width is set again, now with the height
    // the settled layout hints at.
    widget.resize(width, widget.sizeHint().height());
    return widget.grab().toImage();
}

TEST(PaperPreview, TitleSizeBySevenCharactersAndShrinkingInsteadOfWrapping) {
    struct Case {
        const char *title;
        double size;
        double spacing;
    };
    // Spaces count in these lengths: the two titles of five characters get size 28 with spacing 8,
    // while those of eight and nine get 24 with spacing 4. The width of 2000 leaves ample room, so
    // no shrinking mixes in.
    for (const Case &c : {Case{"재직증명서", 28, 8}, Case{"근로계약서", 28, 8},
                          Case{"수습 근로계약서", 24, 4}, Case{"단시간 근로계약서", 24, 4}}) {
        const QFont font = DocumentTitleBlock::titleFont(QString::fromUtf8(c.title), 2000);
        // pixelSize is -1 for a font set in points, so the size is then read from pointSizeF.
        EXPECT_DOUBLE_EQ(font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF(), c.size)
            << c.title;
        EXPECT_DOUBLE_EQ(font.letterSpacing(), c.spacing) << c.title;
    }
    const QString wide = QStringLiteral("아주 길고 긴 특별 단시간 근로계약서 및 부속 합의서");
    const QFont natural = DocumentTitleBlock::titleFont(wide, 0);
    // Half of the title's natural width cannot hold it at the normal size, which forces the
    // shrinking whatever font the machine has.
    const double narrow = DocumentTitleBlock::titleWidth(wide, natural) / 2;
    const QFont shrunk = DocumentTitleBlock::titleFont(wide, narrow);
    // Two pixels of tolerance are allowed on the measured width. The spacing must also drop below
    // the 4 of a long title, so it shrinks along with the letters.
    EXPECT_LE(DocumentTitleBlock::titleWidth(wide, shrunk), narrow + 2);
    EXPECT_LT(shrunk.letterSpacing(), 4);
}

TEST(PaperPreview, DrawnSealCharactersAndTheStoredSealInACircle) {
    EXPECT_EQ(CompanyStamp::sealCharacters(QStringLiteral("펠모라")),
              (QStringList{QStringLiteral("펠"), QStringLiteral("모"), QStringLiteral("라")}));
    EXPECT_DOUBLE_EQ(CompanyStamp::sealFontSize(QStringLiteral("펠모라")), 13);
    // A name of five characters is cut to four for the seal, and the font drops from 13 to 11 to
    // make room for the fourth.
    EXPECT_EQ(CompanyStamp::sealCharacters(QStringLiteral("펠모라상사")).size(), 4);
    EXPECT_DOUBLE_EQ(CompanyStamp::sealFontSize(QStringLiteral("펠모라상사")), 11);

    // No stored picture is passed, so the stamp draws the characters itself. At a size of 72 the
    // centre lies at 36, which the pixel positions below are based on.
    CompanyStamp drawn(QStringLiteral("펠모라"), 72, std::nullopt);
    const QImage drawnImage = drawn.grab().toImage();
    EXPECT_FALSE(drawn.showsSealImage());
    // The outer ring is seal red on the left edge of the circle.
    const QColor ring = drawnImage.pixelColor(2, 36);
    // Compares red with green by a margin instead of an exact colour, since smoothing blends the
    // ring's edge with what lies behind it.
    EXPECT_GT(ring.red(), ring.green() + 60) << ring.name().toStdString();

    CompanyStamp stored(QStringLiteral("펠모라"), 72, png(QColor(0x00, 0x80, 0x00)));
    EXPECT_TRUE(stored.showsSealImage());
    const QImage storedImage = stored.grab().toImage();
    EXPECT_EQ(storedImage.pixelColor(36, 36), QColor(0x00, 0x80, 0x00));
    // Cropped to the circle: the corner stays unpainted.
    EXPECT_NE(storedImage.pixelColor(1, 1), QColor(0x00, 0x80, 0x00));
}

TEST(PaperPreview, CertificateSigningLinesWithAndWithoutTheIssuersSignatureInAScreenshot) {
    for (bool signed_ : {false, true}) {
        SCOPED_TRACE(signed_);
        CertificatePreviewSheet sheet(certificate(signed_, true));
        QStringList under;
        // The expected lists depend on the order found: the first line reads (인) in both passes,
        // and the second changes from (인) to 전자서명 once the issuer has signed.
        for (const QLabel *label : sheet.findChildren<QLabel *>(QStringLiteral("signUnderline")))
            under << label->text();
        EXPECT_EQ(under, signed_ ? (QStringList{QStringLiteral("(인)"), QStringLiteral("전자서명")})
                                 : (QStringList{QStringLiteral("(인)"), QStringLiteral("(인)")}));
        const auto *signatures = sheet.findChild<DocumentSignatures *>();
        // Stops the test here when the block is absent, because the next line follows the pointer.
        ASSERT_NE(signatures, nullptr);
        EXPECT_TRUE(signatures->stamp()->showsSealImage());
        EXPECT_TRUE(labelTexts(sheet).contains(QStringLiteral("위와 같이 증명합니다.")));
    }
    // The company table has no trade row, and every label is plain text.
    const QList<DocumentKv> rows = CertificatePreviewSheet::companyRows(company());
    QStringList labels;
    for (const DocumentKv &row : rows) labels << row.label;
    EXPECT_EQ(labels, (QStringList{QStringLiteral("상호"), QStringLiteral("대표자"),
                                   QStringLiteral("사업자등록번호"), QStringLiteral("소재지"),
                                   QStringLiteral("전화번호")}));
    // The first row joins both names with a bar between them, so the English name needs no row of
    // its own.
    EXPECT_EQ(rows.front().value, QStringLiteral("펠모라상사  |  Pelmora Trading"));
    CertificatePreviewSheet sheet(certificate(true, false));
    // A QLabel guesses the format by default and would render a name that looks like markup as
    // rich text. Plain text shows it as typed.
    for (const QLabel *label : sheet.findChildren<QLabel *>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    const QImage image = rendered(sheet, 760);
    testsupport::savePicture(image, QStringLiteral("certificate-preview.png"),
                             QSize(760, sheet.height()));
    testsupport::expectVisibleText(sheet, QStringLiteral("펠모라상사"));
    testsupport::expectVisibleText(sheet, QStringLiteral("위와 같이 증명합니다."));
    // Half of 760 across and 15 down is a spot near the top edge, where bare paper is expected.
    EXPECT_EQ(image.pixelColor(380, 15), PaperColours::paper);
}

TEST(PaperPreview, ContractSheetLeavesOutTheStatusRowAndShowsBothSignaturesInAScreenshot) {
    ContractPreviewSheet sheet(contract(true));
    for (const DocumentKvTable *table : sheet.findChildren<DocumentKvTable *>()) {
        for (const DocumentKv &row : table->rows()) EXPECT_NE(row.label, QStringLiteral("상태"));
    }
    const auto *signTable = sheet.findChild<DocumentSignTable *>();
    ASSERT_NE(signTable, nullptr);
    EXPECT_EQ(signTable->picturesShown(), 2);
    // The unnamed sheet lives until the end of the whole statement, so the table found in it is
    // still valid when the count is read.
    EXPECT_EQ(
        ContractPreviewSheet(contract(false)).findChild<DocumentSignTable *>()->picturesShown(), 0);
    const QImage image = rendered(sheet, 760);
    testsupport::savePicture(image, QStringLiteral("contract-preview.png"),
                             QSize(760, sheet.height()));
    testsupport::expectVisibleText(sheet, QStringLiteral("펠모라상사"));
}

TEST(PaperPreview, LetterheadDetailsOnlyWhenThereAreAny) {
    EXPECT_EQ(DocumentLetterhead::detailsLine(company()), QStringLiteral("대표 김대표"));
    CompanyProfile trade = company();
    trade.businessType = QStringLiteral("서비스");
    trade.businessItem = QStringLiteral("소프트웨어");
    EXPECT_EQ(DocumentLetterhead::detailsLine(trade),
              QStringLiteral("대표 김대표  ·  서비스 / 소프트웨어"));
    CompanyProfile bare = company();
    bare.representative.clear();
    DocumentLetterhead head(bare);
    // With no representative and no trade there is nothing to show, and the label is not created
    // at all, instead of being left empty.
    EXPECT_EQ(head.findChild<QLabel *>(QStringLiteral("letterheadDetails")), nullptr);
}

TEST(PaperPreview, OnlyTheDeskFollowsTheTheme) {
    QStringList seen;
    for (const char *preset : {"white", "black"}) {
        // Declared before the desk, so the theme is in force when the desk is built and is
        // released after the desk is gone.
        ScopedTheme theme(QString::fromLatin1(preset));
        DocumentDesk desk(new CertificatePreviewSheet(certificate(false, false)));
        desk.resize(900, 1400);
        const QImage image = desk.grab().toImage();
        // Pixel (5, 5) is in the corner beside the sheet, where the desk shows; (450, 40) further
        // down is on the middle line of the 900 wide desk, where the sheet lies.
        EXPECT_EQ(image.pixelColor(5, 5), desk.deskColour());
        seen << desk.deskColour().name();
        // The sheet keeps its paper colour whatever the theme.
        EXPECT_EQ(image.pixelColor(450, 40), PaperColours::paper) << preset;
    }
    // The order follows the presets: white gives the light desk, black the dark one. Two different
    // names also prove that the colour did change.
    EXPECT_EQ(seen, (QStringList{PaperColours::deskLight.name(), PaperColours::deskDark.name()}));
}

// A wide desk has the sheet at its full width in the middle; a narrow one fits the sheet to it.
TEST(PaperPreview, TheSheetLiesInTheMiddleOfTheDesk) {
    for (const int width : {1280, 900, 640}) {
        SCOPED_TRACE(width);
        auto *sheet = new ContractPreviewSheet(contract(false));
        DocumentDesk desk(sheet);
        // The desk is resized, shown and given a round of events before measuring, since the sheet
        // gets its place from the layout.
        desk.resize(width, 1400);
        desk.show();
        QCoreApplication::processEvents();
        // The sheet is as wide as the desk until the desk exceeds kMaxWidth, and stays at that
        // limit from there on.
        EXPECT_EQ(sheet->width(), std::min(width, int(DocumentPaper::kMaxWidth)));
        // One pixel of difference is allowed because QRect::center rounds to whole pixels, so an
        // odd and an even width can disagree by one.
        EXPECT_LE(std::abs(sheet->geometry().center().x() - desk.rect().center().x()), 1);
    }
}

}  // namespace
