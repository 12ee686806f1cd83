#include "document_samples.h"
#include "pdf_probe.h"

#include "models/payslip_export_data.h"
#include "services/documents/payslip_export.h"

#include <QColor>
#include <QImage>
#include <QRegularExpression>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString kFooter = QStringLiteral("본 명세서는 펠모라상사 인사시스템에서 작성되었습니다.");
// Earning lines that take the sample payslip just past its page, so that it is drawn smaller.
constexpr int kSqueezingLines = 8;

using docsamples::payrollItem;

struct LayoutCase {
    const char *name;
    std::function<void(PayslipSources &)> adjust;
    int pages;
    QStringList inOrder;  // over the whole text, page after page
    QStringList absent;
};

QList<LayoutCase> cases() {
    return {
        {"meal_split_at_the_cap",
         [](PayslipSources &s) { s.rates.mealTaxFreeCap = 200000; },
         1,
         {"고유번호",
          "PS-202501-E001-00042",
          "산정기간",
          "2025-01-01 ~ 2025-01-31",
          "성명",
          "홍길동",
          "사번",
          "E001",
          "부서",
          "경영지원팀",
          "직위",
          "대리",
          "근무일수",
          "21일",
          "연장",
          "1시간 30분",
          "지급내역",
          "구분",
          "금액",
          "공제내역",
          "금액",
          "기본급",
          "과세",
          "3,200,000원",
          "국민연금",
          "152,000원",
          "식대",
          "비과세",
          "200,000원",
          "건강보험",
          "식대",
          "과세",
          "50,000원",
          "소득세",
          "130,270원",
          "합계",
          "412,340원",
          "합계",
          "3,450,000원",
          "회사부담(산재 포함)",
          "국민연금(회사)",
          "152,000원",
          "산재보험",
          "22,400원",
          "합계",
          "174,400원",
          "과세 3,250,000원 · 비과세 200,000원",
          "실지급액",
          "3,037,660원",
          kFooter},
         // The number stands in the head only; the footer leaves it out.
         {"4대보험", "(없음)", "고유번호 PS-202501-E001-00042 · 본"}},
        {"zero_overtime_lines",
         [](PayslipSources &s) { s.rates.mealTaxFreeCap = 300000; },
         1,
         {"기본급", "식대", "비과세", "250,000원", "연장수당", "과세", "0원", "야간수당", "과세",
          "0원", "휴일수당", "과세", "0원", "합계", "3,450,000원",
          "과세 3,200,000원 · 비과세 250,000원", kFooter},
         {"식대 과세"}},
        {"profile_and_account",
         [](PayslipSources &s) {
             s.payProfile = docsamples::payProfile();
             s.bankAccount = docsamples::bankAccount();
         },
         1,
         {"연장", "1시간 30분", "4대보험", "국민·건강·요양·고용", "소득세", "근로소득 공제",
          "지급계좌", "신한은행 110-222-333333", "지급내역", kFooter},
         {}},
        {"forty_lines_run_over",
         [](PayslipSources &s) {
             // 37 allowances and the three premiums at 0: forty earnings lines.
             QList<PayrollItem> items;
             for (int i = 1; i <= 37; ++i) {
                 items.append(payrollItem("ALLOWANCE", QStringLiteral("A%1").arg(i),
                                          QStringLiteral("수당%1").arg(i), 10000 * i));
             }
             for (const PayrollItem &i : s.items) {
                 if (i.itemKind != QLatin1String("ALLOWANCE")) items.append(i);
             }
             s.items = items;
         },
         2,
         // Page 1: head, facts, the start of both tables; page 2: the head again, the rest of the
         // earnings under their header, the totals, net pay and the footer.
         {"펠모라상사 급여명세서",
          "성명",
          "지급내역",
          "수당1",
          "10,000원",
          "국민연금",
          "수당2",
          kFooter,
          "펠모라상사 급여명세서",
          "PS-202501-E001-00042",
          "지급내역",
          "구분",
          "금액",
          "수당37",
          "370,000원",
          "휴일수당",
          "합계",
          "3,450,000원",
          "회사부담(산재 포함)",
          "실지급액",
          "3,037,660원",
          kFooter},
         {}},
    };
}

TEST(PayslipLayout, FactsLinesTotalsAndFooterInOrder) {
    for (const LayoutCase &c : cases()) {
        SCOPED_TRACE(c.name);
        PayslipSources sources = docsamples::payslipSources();
        c.adjust(sources);
        const QString path =
            pdfprobe::save(PayslipExport::buildPdf(PayslipExportData::fromPayslip(sources)),
                           QStringLiteral("layout-%1.pdf").arg(QString::fromLatin1(c.name)));
        EXPECT_TRUE(pdfprobe::isA4(path)) << pdfprobe::info(path).toStdString();
        EXPECT_EQ(pdfprobe::pageCount(path), c.pages);

        const QStringList pages = pdfprobe::layoutPages(path);
        const QString text = pages.join(QLatin1Char('\n'));
        EXPECT_EQ(pdfprobe::missingInOrder(text, c.inOrder).toStdString(), "")
            << text.toStdString();
        const QString flat = QString(text).replace(QRegularExpression(QStringLiteral("[ \t]+")),
                                                   QStringLiteral(" "));
        for (const QString &absent : c.absent)
            EXPECT_FALSE(flat.contains(absent)) << absent.toStdString();

        // Every page ends with the footer, and no word reaches down into it.
        const QList<pdfprobe::Word> words = pdfprobe::words(path);
        for (int page = 1; page <= c.pages; ++page) {
            double footerTop = 1e9;
            double contentBottom = 0;
            for (const pdfprobe::Word &w : words) {
                if (w.page != page) continue;
                if (w.text == QStringLiteral("작성되었습니다."))
                    footerTop = std::min(footerTop, w.yMin);
            }
            for (const pdfprobe::Word &w : words) {
                if (w.page == page && w.yMin < footerTop - 1)
                    contentBottom = std::max(contentBottom, w.yMax);
            }
            EXPECT_LT(footerTop, 842 - 36 + 1) << "page " << page;
            EXPECT_LT(contentBottom, footerTop) << "page " << page;
        }
    }
}

TEST(PayslipLayout, OnlyEmbeddedSubsetCidTrueTypeFaces) {
    const QString path = pdfprobe::save(
        PayslipExport::buildPdf(PayslipExportData::fromPayslip(docsamples::payslipSources())),
        QStringLiteral("layout-fonts.pdf"));
    const QStringList lines = pdfprobe::fontLines(path);
    ASSERT_EQ(lines.size(), 2)
        << pdfprobe::fonts(path).toStdString();  // the regular and the bold face
    for (const QString &line : lines) {
        EXPECT_TRUE(line.contains(QRegularExpression(QStringLiteral(
            R"(^[A-Z]{6}\+\S+\s+CID TrueType\s+Identity-H\s+yes\s+yes\s+yes\s+\d+\s+\d+$)"))))
            << line.toStdString();
    }
}

// The sample payslip with `extraLines` further earning lines and the receipt signature, saved
// as `file`; gives its path.
QString signedPayslip(int extraLines, const QString &file) {
    PayslipSources sources = docsamples::payslipSources();
    for (int i = 1; i <= extraLines; ++i)
        sources.items.prepend(payrollItem("ALLOWANCE", QStringLiteral("A%1").arg(i),
                                          QStringLiteral("수당%1").arg(i), 1000));
    ElectronicSignature receipt;
    receipt.signerName = QStringLiteral("홍길동");
    receipt.imagePng = docsamples::signaturePng();
    sources.signature = receipt;
    return pdfprobe::save(PayslipExport::buildPdf(PayslipExportData::fromPayslip(sources)), file);
}

TEST(PayslipLayout, AReceiptSignatureSitsAboveTheFooterOfTheLastPage) {
    const QString path = signedPayslip(30, QStringLiteral("layout-signed-long.pdf"));
    ASSERT_EQ(pdfprobe::pageCount(path), 2);
    const QStringList pages = pdfprobe::layoutPages(path);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("수령 확인")));
    EXPECT_EQ(
        pdfprobe::missingInOrder(pages[1], {"실지급액", "수령 확인 홍길동", kFooter}).toStdString(),
        "")
        << pages[1].toStdString();
}

// How many pixels of the net-pay box's lower border the column `x` crosses, going down from `y`
// inside the box: the border's blue stands out of the pale fill and of white.
int borderPixels(const QImage &page, int x, int y) {
    const auto blue = [&page, x](int row) {
        const QColor c = page.pixelColor(x, row);
        return c.blue() - c.red() > 50;
    };
    while (y < page.height() && !blue(y)) ++y;
    int run = 0;
    for (; y < page.height() && blue(y); ++y) ++run;
    return run;
}

// A signed payslip a little too long for its page is drawn smaller to stay on it: its footer
// keeps 8 points, and the receipt signature below the net-pay box leaves the box's border whole.
TEST(PayslipLayout, ASqueezedSignedPayslipKeepsItsFooterAndTheNetPayBoxWhole) {
    const auto find = [](const QList<pdfprobe::Word> &words, const QString &text) {
        for (const pdfprobe::Word &w : words) {
            if (w.text == text) return w;
        }
        ADD_FAILURE() << text.toStdString();
        return pdfprobe::Word{};
    };
    const QString path =
        signedPayslip(kSqueezingLines, QStringLiteral("layout-signed-squeezed.pdf"));
    ASSERT_EQ(pdfprobe::pageCount(path), 1);
    const QList<pdfprobe::Word> words = pdfprobe::words(path);
    // The 18-point title at its own size gives the height of a word box per point of type.
    const pdfprobe::Word fullTitle =
        find(pdfprobe::words(signedPayslip(0, QStringLiteral("layout-signed.pdf"))),
             QStringLiteral("급여명세서"));
    const double boxPerPoint = (fullTitle.yMax - fullTitle.yMin) / 18;
    const pdfprobe::Word title = find(words, QStringLiteral("급여명세서"));
    const pdfprobe::Word footer = find(words, QStringLiteral("작성되었습니다."));
    const pdfprobe::Word net = find(words, QStringLiteral("실지급액"));
    EXPECT_LT(title.yMax - title.yMin, 18 * boxPerPoint - 0.5);  // drawn smaller
    EXPECT_GE((footer.yMax - footer.yMin) / boxPerPoint, 8.0 - 0.05);

    // The border under the signature (right) is as thick as where nothing is drawn (left).
    constexpr int kDpi = 144;
    const QImage page(pdfprobe::renderFirstPage(path, QStringLiteral("payslip-squeezed"), kDpi));
    ASSERT_FALSE(page.isNull());
    const double pixelsPerPoint = kDpi / 72.0;
    const int below = static_cast<int>((net.yMax + 2) * pixelsPerPoint);
    const int left = borderPixels(page, static_cast<int>(80 * pixelsPerPoint), below);
    const int right = borderPixels(page, static_cast<int>(500 * pixelsPerPoint), below);
    EXPECT_GE(left, 1);
    EXPECT_EQ(right, left);
}

TEST(PayslipLayout, AMonthKeepsEachPayslipOnItsOwnPages) {
    QList<PayslipExportData> month;
    for (qint64 id : {41, 42, 43}) {
        PayslipSources sources = docsamples::payslipSources();
        sources.payroll.id = id;
        if (id == 42) {
            for (int i = 1; i <= 30; ++i)
                sources.items.prepend(payrollItem("ALLOWANCE", QStringLiteral("A%1").arg(i),
                                                  QStringLiteral("수당%1").arg(i), 1000));
        }
        month.append(PayslipExportData::fromPayslip(sources));
    }
    const QString path =
        pdfprobe::save(PayslipExport::buildPdfMany(month), QStringLiteral("layout-month.pdf"));
    EXPECT_EQ(pdfprobe::pageCount(path), 4);
    const QStringList pages = pdfprobe::layoutPages(path);
    ASSERT_GE(pages.size(), 4);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("PS-202501-E001-00041")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("PS-202501-E001-00042")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("PS-202501-E001-00042")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("실지급액")));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("PS-202501-E001-00043")));
}

}  // namespace
