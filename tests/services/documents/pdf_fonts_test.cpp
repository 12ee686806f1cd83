/*
 * Checks which face PayslipExport ends up with when it searches for PDF fonts. Each case but the
 * last hands loadFontsFrom a search made of three lists (regular files, bold files, installed
 * family names) and then looks at the regular and bold QFont that come back, or at the
 * FileSystemError when no regular face turns up. The file paths expect the Nanum fonts to be
 * installed on the test machine.
 */
#include "services/documents/payslip_export.h"
#include "utils/app_error.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

const QString kNanumRegular = QStringLiteral("/usr/share/fonts/truetype/nanum/NanumGothic.ttf");
const QString kNanumBold = QStringLiteral("/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf");
const QString kMissing = QStringLiteral("/nonexistent/malgun.ttf");

void expectFontMissing(const PdfFontSearch &search) {
    try {
        PayslipExport::loadFontsFrom(search);
        ADD_FAILURE() << "fonts loaded";
    } catch (const FileSystemError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("한글 PDF용 글꼴을 찾지 못했습니다. Windows에 맑은 "
                                              "고딕(malgun.ttf)이 필요합니다."));
    }
}

TEST(PdfFonts, NoRegularFontIsTheFontError) {
    expectFontMissing({{kMissing}, {}, {QStringLiteral("Pelmora No Such Family")}});
    // A bold file alone is not enough.
    expectFontMissing({{kMissing}, {kNanumBold}, {}});
}

TEST(PdfFonts, RegularFileAloneServesForBoldWithoutEmboldening) {
    // The first regular path does not exist, so loading has to go on to the second entry. With no
    // bold file found, bold keeps the regular weight.
    const PayslipFonts fonts =
        PayslipExport::loadFontsFrom({{kMissing, kNanumRegular}, {kMissing}, {}});
    EXPECT_EQ(fonts.regular.family(), QStringLiteral("NanumGothic"));
    EXPECT_EQ(fonts.bold.family(), QStringLiteral("NanumGothic"));
    EXPECT_EQ(fonts.bold.weight(), fonts.regular.weight());
    EXPECT_LT(fonts.regular.weight(), QFont::DemiBold);
}

TEST(PdfFonts, BoldFileGivesTheBoldFace) {
    const PayslipFonts fonts =
        PayslipExport::loadFontsFrom({{kNanumRegular}, {kMissing, kNanumBold}, {}});
    EXPECT_EQ(fonts.bold.family(), QStringLiteral("NanumGothic"));
    EXPECT_GE(fonts.bold.weight(), QFont::Bold);
    // QFontInfo reports the font Qt really matched, so this fails if bold was merely requested.
    EXPECT_TRUE(QFontInfo(fonts.sized(10, true)).bold());
}

TEST(PdfFonts, InstalledFamiliesInListOrder) {
    const PayslipFonts fonts = PayslipExport::loadFontsFrom(
        {{},
         {},
         {QStringLiteral("Pelmora No Such Family"), QStringLiteral("NanumBarunGothic"),
          QStringLiteral("NanumGothic")}});
    // The unknown first name is skipped and the search stops at the second, ahead of NanumGothic.
    EXPECT_EQ(QFontInfo(fonts.regular).family(), QStringLiteral("NanumBarunGothic"));
    EXPECT_GE(fonts.bold.weight(), QFont::Bold);
    EXPECT_EQ(fonts.sized(9).pointSizeF(), 9.0);
}

#ifdef Q_OS_LINUX
TEST(PdfFonts, StandardSearchPrefersNotoSansCjkOnLinux) {
    const PayslipFonts fonts = PayslipExport::loadFonts();
    EXPECT_EQ(QFontInfo(fonts.regular).family(), QStringLiteral("Noto Sans CJK KR"));
    EXPECT_TRUE(QFontInfo(fonts.bold).bold());
}
#endif

}  // namespace
