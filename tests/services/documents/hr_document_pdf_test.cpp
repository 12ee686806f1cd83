/*
 * Builds contracts, certificates, wage change notices and staff rosters as PDF bytes and checks
 * what a reader of the finished file would find. The builders near the top turn fixed sample
 * records into export data, HrDocumentExport renders them, and pdfprobe saves the bytes under a
 * test file name and hands back a path. Later checks read that path again for page count, text,
 * word boxes and image lines. Text checks collapse blanks first, so column spacing does not
 * matter, while layout checks compare word boxes in points, with y growing down an A4 page 842
 * points high.
 */
#include "document_samples.h"
#include "pdf_probe.h"

#include "models/certificate_export_data.h"
#include "models/contract_export_data.h"
#include "services/documents/hr_document_export.h"
#include "utils/app_error.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using pdfprobe::singleBlanks;

// The role is a plain ASCII code, but the name is Korean and has to be decoded as UTF-8. The
// signing time is fixed because the tests expect its date part, 2025-01-15, in the sign table.
ElectronicSignature signature(const char *role, const char *name) {
    ElectronicSignature s;
    s.signerRole = QString::fromLatin1(role);
    s.signerName = QString::fromUtf8(name);
    s.signedAt = QStringLiteral("2025-01-15 09:30:00");
    s.imagePng = docsamples::signaturePng();
    return s;
}

// Goes through ContractExportData::fromSources, so the article and party texts are derived by the
// code under test and not written here. The default empty list gives the unsigned contract.
ContractExportData contract(QList<ElectronicSignature> signatures = {}) {
    ContractSources s;
    s.company = docsamples::company();
    s.contract = docsamples::contract();
    s.employee = docsamples::employee();
    s.signatures = std::move(signatures);
    return ContractExportData::fromSources(s);
}

// Returns the sources and not the export data, so a test can still change the type, seal or
// careers before the conversion derives texts from them. Without a signature, issuerSignature
// keeps its default.
CertificateSources certificateSources(bool withSignature) {
    CertificateSources s;
    s.typeCode = QStringLiteral("EMPLOYMENT");
    s.company = docsamples::company();
    s.company.nameEn = QStringLiteral("PELMORA TRADING");
    s.company.issuerDept = QStringLiteral("총무팀");
    s.company.issuerName = QStringLiteral("이담당");
    s.employee = docsamples::employee();
    s.issueDate = QStringLiteral("2025-03-04");
    s.purpose = QStringLiteral("은행 제출 (국민은행)");
    if (withSignature) s.issuerSignature = signature("ISSUER", "이담당");
    return s;
}

CertificateExportData certificate(bool withSignature) {
    return CertificateExportData::fromSources(certificateSources(withSignature));
}

// The height of the smallest word box of the file.
double smallestWordBox(const QString &path) {
    // Larger than any real box, so the first word replaces it. A file without words returns 1e9,
    // so a lower bound on the result says something only beside a check that the text is there.
    double smallest = 1e9;
    for (const pdfprobe::Word &w : pdfprobe::words(path))
        smallest = std::min(smallest, w.yMax - w.yMin);
    return smallest;
}

// The word boxes of one page whose text is `text`.
QList<pdfprobe::Word> wordsOn(const QList<pdfprobe::Word> &words, int page, const QString &text) {
    // The text must equal the whole word box, not a part of it. Callers therefore pass one token
    // without blanks, such as the last word of a sentence, and not a phrase.
    QList<pdfprobe::Word> found;
    for (const pdfprobe::Word &word : words) {
        if (word.page == page && word.text == text) found.append(word);
    }
    return found;
}

// Those above the page foot, which names the record once more.
QList<pdfprobe::Word> wordsAboveFoot(const QList<pdfprobe::Word> &words, int page,
                                     const QString &text) {
    QList<pdfprobe::Word> found;
    for (const pdfprobe::Word &word : wordsOn(words, page, text)) {
        // The limit is 842 - 60 = 782 points: a word whose lower edge is at 781 still counts, one
        // ending at 790 belongs to the foot.
        if (word.yMax < 842.0 - 60) found.append(word);
    }
    return found;
}

// Every image of the file is a lossless one (pdfimages lists JPEGs as "jpeg").
void expectLosslessImages(const QStringList &lines, qsizetype count) {
    // A wrong count does not stop the helper, so the lines are still looked at one by one and the
    // failure message shows the full image list.
    EXPECT_EQ(lines.size(), count) << lines.join(QLatin1Char('\n')).toStdString();
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QLatin1String("jpeg"))) << line.toStdString();
}

TEST(ContractPdf, SignTableWithBothSignaturesAsLosslessImagesAtTheFoot) {
    const QString path =
        pdfprobe::save(HrDocumentExport::buildContractPdf(contract(
                           {signature("COMPANY", "김대표"), signature("EMPLOYEE", "홍길동")})),
                       QStringLiteral("contract-signed.pdf"));
    EXPECT_TRUE(pdfprobe::isA4(path));
    // The pages are joined before the search because the expected texts run from the title on the
    // first page to the contract date on the last.
    const QString text = singleBlanks(pdfprobe::layoutPages(path).join(QString()));
    EXPECT_EQ(
        pdfprobe::missingInOrder(
            text,
            {QStringLiteral("근로계약서"),
             QStringLiteral("사용자(갑)와 근로자(을)는 다음과 같이 근로계약을 체결한다."),
             QStringLiteral("사용자 (갑)"), QStringLiteral("상호"), QStringLiteral("근로자 (을)"),
             QStringLiteral("상태"), QStringLiteral("제1조 (계약기간)"),
             QStringLiteral("제7조 (기타)"), QStringLiteral("구분"), QStringLiteral("서명란"),
             QStringLiteral("사용자(갑)"), QStringLiteral("(전자서명 2025-01-15)"),
             QStringLiteral("근로자(을)"), QStringLiteral("계약일")}),
        QString());
    // One image for each of the two signers; the sample company brings no seal of its own.
    expectLosslessImages(pdfprobe::imageLines(path), 2);

    // The signed contract needs more than a page at its own sizes: the sign table stands at the
    // foot of the second page, under the head again, with the last article above it.
    ASSERT_EQ(pdfprobe::pageCount(path), 2);
    const QList<pdfprobe::Word> words = pdfprobe::words(path);
    // The sign table head must not appear on page 1, which shows that the table moved as a whole
    // and was not begun there and repeated.
    EXPECT_TRUE(wordsOn(words, 1, QStringLiteral("서명란")).isEmpty());
    const auto head = wordsOn(words, 2, QStringLiteral("서명란"));
    ASSERT_EQ(head.size(), 1);
    // The lower third of the page starts at 842 * 2 / 3, about 561 points.
    EXPECT_GT(head.front().yMin, 842.0 * 2 / 3);
    EXPECT_EQ(wordsAboveFoot(words, 2, QStringLiteral("근로계약서")).size(), 1u);
    // This word comes from the last article. Finding it on page 2 above the sign table and not on
    // page 1 shows that the table does not stand alone on its page.
    const auto lastArticle = wordsOn(words, 2, QStringLiteral("법령에"));
    ASSERT_EQ(lastArticle.size(), 1);
    EXPECT_LT(lastArticle.front().yMax, head.front().yMin);
    EXPECT_TRUE(wordsOn(words, 1, QStringLiteral("법령에")).isEmpty());
}

// A record much longer than a page goes on over further pages under its head, in its own type
// sizes (no text below 8 points), with its closing at the foot of the last page, below its text.
TEST(LongRecords, ALongContractOrCertificateContinuesOnFurtherPagesUnderItsHead) {
    ContractExportData longContract =
        contract({signature("COMPANY", "김대표"), signature("EMPLOYEE", "홍길동")});
    // Numbering goes on after the seven standard articles, so 13 more are added, enough to push
    // the contract past one page.
    for (int i = 8; i <= 20; ++i) {
        // The colon after the number matters: the extractor sees "20:" as a word of its own, and
        // the case below uses it to find the end of the text. The heading 제20조 does not match it.
        longContract.articles.append(
            {QStringLiteral("제%1조 (특약)").arg(i),
             QStringLiteral(
                 "특약 사항 %1: 이 조항은 쌍방의 합의로 정하며 근로기준법에 어긋나지 않는다.")
                 .arg(i),
             std::nullopt});
    }
    // The lines are appended to the finished export data, past the conversion from sources, so the
    // test controls exactly what is printed and how much.
    CertificateExportData longCertificate = certificate(true);
    for (int i = 1; i <= 40; ++i)
        longCertificate.careerLines.append(
            QStringLiteral("경력 %1: 펠모라상사 총무팀 사원").arg(i));

    struct Case {
        QString file;
        QByteArray bytes;
        // A single word, since it is matched against whole word boxes; the same holds for
        // lastOfText and foot.
        QString head;
        // Must occur exactly once on the last page, because its box is compared with that of the
        // closing.
        QString lastOfText;
        QString foot;
        // Phrases with blanks are allowed here, as these are searched in the running text of the
        // whole file.
        QStringList inOrder;
    };
    const Case cases[] = {
        {QStringLiteral("contract-long.pdf"),
         HrDocumentExport::buildContractPdf(longContract),
         QStringLiteral("근로계약서"),
         QStringLiteral("20:"),
         QStringLiteral("서명란"),
         {QStringLiteral("제1조 (계약기간)"), QStringLiteral("제7조 (기타)"),
          QStringLiteral("제8조 (특약)"), QStringLiteral("제20조 (특약)"),
          QStringLiteral("계약일")}},
        {QStringLiteral("certificate-long.pdf"),
         HrDocumentExport::buildCertificatePdf(longCertificate),
         QStringLiteral("재직증명서"),
         QStringLiteral("발급일"),
         QStringLiteral("증명합니다."),
         {QStringLiteral("경력 1:"), QStringLiteral("경력 40:"), QStringLiteral("기업정보"),
          QStringLiteral("발급정보"), QStringLiteral("위와 같이 증명합니다.")}},
    };
    // An ASSERT that fails inside the loop ends the whole test, so a broken contract case also
    // keeps the certificate case from running. SCOPED_TRACE names the file in the message.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString path = pdfprobe::save(c.bytes, c.file);
        const int pages = pdfprobe::pageCount(path);
        ASSERT_GE(pages, 2);
        const QList<pdfprobe::Word> words = pdfprobe::words(path);
        // Every page begins with the record's head: the letterhead and the title.
        for (int page = 1; page <= pages; ++page) {
            // The page foot repeats the record's title, so without the foot filter a page would
            // show the word twice and the count of one would fail.
            const auto title = wordsAboveFoot(words, page, c.head);
            ASSERT_EQ(title.size(), 1) << page;
            // The upper edge of the title must lie within the top 140 points, which a title
            // drifting down into the text would miss.
            EXPECT_LT(title.front().yMin, 140) << page;
        }
        // The closing stands once, at the foot of the last page, below the text.
        for (int page = 1; page < pages; ++page)
            EXPECT_TRUE(wordsOn(words, page, c.foot).isEmpty());
        const auto last = wordsOn(words, pages, c.lastOfText);
        const auto foot = wordsOn(words, pages, c.foot);
        ASSERT_EQ(last.size(), 1);
        ASSERT_EQ(foot.size(), 1);
        EXPECT_LT(last.front().yMax, foot.front().yMin);
        // Together with the next line this keeps the closing between 421 and 812 points: in the
        // lower half of the page, yet clear of its bottom edge.
        EXPECT_GT(foot.front().yMin, 842.0 / 2);
        EXPECT_LT(foot.front().yMax, 842.0 - 30);
        // Drawn in its own sizes: the smallest text is the 8-point signer line or 9-point cells,
        // never the 6 points a squeezed page had.
        EXPECT_GE(smallestWordBox(path), 8.0);
        const QString text = singleBlanks(pdfprobe::text(path));
        EXPECT_EQ(pdfprobe::missingInOrder(text, c.inOrder), QString());
    }
}

// The last line of each page of the layout text, without blanks (the extractor drops the narrow
// blanks around the slash of the page number).
QStringList pageFeet(const QString &path) {
    // A page of blanks alone adds no entry, so the list can be shorter than the page count. The
    // caller compares the two sizes before it indexes by page.
    QStringList feet;
    for (const QString &page : pdfprobe::layoutPages(path)) {
        if (page.trimmed().isEmpty()) continue;
        // Trimming first drops trailing line breaks; otherwise the last piece of the split could
        // be empty. With the blanks gone, a foot ending in "1 / 2" is compared as "1/2".
        feet << page.trimmed().split(QLatin1Char('\n')).last().remove(QLatin1Char(' '));
    }
    return feet;
}

// A record of more than one page names its holder and "n / m" in every page's foot, so its pages
// cannot be mixed up; a record of one page has no such foot.
TEST(LongRecords, EveryPageOfARecordOfSeveralPagesNamesItsHolderAndPage) {
    ContractExportData shortContract = contract();
    // The unsigned contract is cut to its first two articles so that it fits one page and can
    // serve as the case without a foot.
    shortContract.articles = shortContract.articles.mid(0, 2);
    CertificateExportData longCertificate = certificate(true);
    for (int i = 1; i <= 40; ++i)
        longCertificate.careerLines.append(QStringLiteral("경력 %1: 펠모라상사 총무팀").arg(i));
    struct Case {
        QString file;
        QByteArray bytes;
        // Written without blanks, because pageFeet removes them from the line it is compared with.
        QString holder;
        bool severalPages;
    };
    const Case cases[] = {
        {QStringLiteral("contract-signed-feet.pdf"),
         HrDocumentExport::buildContractPdf(
             contract({signature("COMPANY", "김대표"), signature("EMPLOYEE", "홍길동")})),
         QStringLiteral("근로계약서·홍길동(E001)"), true},
        {QStringLiteral("certificate-long-feet.pdf"),
         HrDocumentExport::buildCertificatePdf(longCertificate),
         QStringLiteral("재직증명서·홍길동(E001)"), true},
        {QStringLiteral("contract-short-feet.pdf"),
         HrDocumentExport::buildContractPdf(shortContract),
         QStringLiteral("근로계약서·홍길동(E001)"), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QString path = pdfprobe::save(c.bytes, c.file);
        const int pages = pdfprobe::pageCount(path);
        const QStringList feet = pageFeet(path);
        // Guards the accesses to feet below, both front() and the index page - 1.
        ASSERT_EQ(feet.size(), pages);
        if (!c.severalPages) {
            EXPECT_EQ(pages, 1);
            EXPECT_FALSE(feet.front().contains(c.holder)) << feet.front().toStdString();
            // A record of one page must not be numbered "1/1" either; the loop then moves on,
            // since the remaining checks need a foot.
            EXPECT_FALSE(feet.front().endsWith(QStringLiteral("1/1")));
            continue;
        }
        ASSERT_GE(pages, 2);
        for (int page = 1; page <= pages; ++page) {
            EXPECT_TRUE(feet[page - 1].startsWith(c.holder)) << feet[page - 1].toStdString();
            EXPECT_TRUE(feet[page - 1].endsWith(QStringLiteral("%1/%2").arg(page).arg(pages)))
                << feet[page - 1].toStdString();
        }
        // The foot stands below everything else of the page.
        const QList<pdfprobe::Word> words = pdfprobe::words(path);
        for (int page = 1; page <= pages; ++page) {
            // Looks for the total in the foot by its number, for example "2" in a file of two
            // pages. The last match is used because page 2 of 2 carries that number twice.
            const auto number = wordsOn(words, page, QString::number(pages));
            ASSERT_FALSE(number.isEmpty());
            double lowest = 0;
            for (const pdfprobe::Word &w : words) {
                // The margin of one point leaves out the words of the foot line itself, whose
                // upper edges are about the same. With the number at 800, only words starting
                // above 799 count, and the lowest of their lower edges must stay above 800.
                if (w.page == page && w.yMin < number.back().yMin - 1)
                    lowest = std::max(lowest, w.yMax);
            }
            EXPECT_LT(lowest, number.back().yMin) << page;
        }
    }
}

// A career certificate with one career line, the issuer's signature and the seal stays on one
// page: drawn smaller where it must, no text below 8 points.
TEST(CertificatePdf, ACareerCertificateWithOneLineAndASignatureFitsOnePage) {
    // Starts from the signed employment sources and turns them into a career certificate before
    // the conversion, so the title and the blocks follow from the new type code.
    CertificateSources s = certificateSources(true);
    s.typeCode = QStringLiteral("CAREER");
    // The signature sample doubles as the seal; with the issuer's signature this makes the two
    // images counted below.
    s.company.sealPng = docsamples::signaturePng();
    s.employee.resignDate = QStringLiteral("2024-06-30");
    CareerEntry career;
    career.orgName = QStringLiteral("이전상사");
    career.startDate = QStringLiteral("2015-01-01");
    career.endDate = QStringLiteral("2019-12-31");
    career.departmentName = QStringLiteral("영업팀");
    career.positionName = QStringLiteral("주임");
    career.jobDescription = QStringLiteral("국내 영업 및 거래처 관리");
    s.careers = {career};
    const QString path =
        pdfprobe::save(HrDocumentExport::buildCertificatePdf(CertificateExportData::fromSources(s)),
                       QStringLiteral("certificate-career-signed.pdf"));
    ASSERT_EQ(pdfprobe::pageCount(path), 1);
    const QString text = singleBlanks(pdfprobe::text(path));
    // The career line joins organisation, department and position with slashes, and the signer
    // line must come after the closing sentence.
    EXPECT_EQ(
        pdfprobe::missingInOrder(
            text, {QStringLiteral("경력증명서"), QStringLiteral("경력사항"),
                   QStringLiteral("이전상사 / 영업팀 / 주임"), QStringLiteral("발급정보"),
                   QStringLiteral("위와 같이 증명합니다."), QStringLiteral("이담당 전자서명")}),
        QString());
    EXPECT_EQ(pdfprobe::imageLines(path).size(), 2);  // the seal and the signature
    // Its smallest text keeps 8 of the 9 points of an employment certificate at its own size.
    const double fullSize =
        smallestWordBox(pdfprobe::save(HrDocumentExport::buildCertificatePdf(certificate(false)),
                                       QStringLiteral("certificate-plain.pdf")));
    // Compares box heights and not font sizes, so the ratio is taken from a real rendering. If the
    // plain certificate's smallest box were 10.8 points, this one would need at least 10.8 * 8 / 9
    // - 0.05 = 9.55.
    EXPECT_GE(smallestWordBox(path), fullSize * 8 / 9 - 0.05);
}

TEST(ContractPdf, UnsignedContractHasPlaceholdersAndNoImages) {
    // No signatures are passed, so both signer rows have to fall back to the text asking for a
    // signature or stamp by hand.
    const QString path = pdfprobe::save(HrDocumentExport::buildContractPdf(contract()),
                                        QStringLiteral("contract-unsigned.pdf"));
    const QString text = singleBlanks(pdfprobe::text(path));
    EXPECT_TRUE(text.contains(QStringLiteral("대표자: 김대표 (서명 또는 인)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("성명: 홍길동 (서명 또는 인)")));
    EXPECT_TRUE(pdfprobe::imageLines(path).isEmpty());
}

TEST(ContractPdf, AllContractsEachStartAPageAndEndWithTheirOwnSignTable) {
    QList<ContractExportData> contracts;
    for (const char *number : {"C-001", "C-002", "C-003"}) {
        // The number is changed after the conversion, when the first party row already holds it as
        // text. Both places have to be set, or the printed row would still show the sample's
        // number.
        ContractExportData data = contract();
        data.contract.contractNo = QString::fromLatin1(number);
        data.partyRows[0].value = data.contract.contractNo;
        contracts.append(data);
    }
    // The length of one contract is measured and not assumed, so the test survives a change of
    // layout. The three differ only in their number and therefore take equally many pages.
    const int perContract = pdfprobe::pageCount(pdfprobe::save(
        HrDocumentExport::buildContractPdf(contracts[0]), QStringLiteral("contract-one.pdf")));
    const QString path = pdfprobe::save(HrDocumentExport::buildContractPdfMany(contracts),
                                        QStringLiteral("contracts.pdf"));
    // An exact multiple shows that no two contracts share a page, and it makes the page indexes
    // below valid.
    ASSERT_EQ(pdfprobe::pageCount(path), 3 * perContract);
    const QStringList pages = pdfprobe::layoutPages(path);
    for (int i = 0; i < 3; ++i) {
        // Each contract starts a page with its own number and ends on one with its sign table.
        EXPECT_TRUE(pages[i * perContract].contains(QString::fromLatin1("C-00%1").arg(i + 1))) << i;
        // With two pages per contract, contract 1 starts at index 2, where C-002 must stand and
        // C-003 must not; its sign table is looked for at index 3.
        EXPECT_FALSE(pages[i * perContract].contains(QString::fromLatin1("C-00%1").arg(i + 2)))
            << i;
        EXPECT_TRUE(pages[(i + 1) * perContract - 1].contains(QStringLiteral("서명란"))) << i;
    }
}

TEST(ContractPdf, NoContractsIsRefusedWithASentence) {
    try {
        // The call has to throw StateError. If it returns, FAIL reports that, and an exception of
        // another type leaves the test body and fails it as well.
        HrDocumentExport::buildContractPdfMany({});
        FAIL() << "an empty list was accepted";
    } catch (const StateError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("출력할 근로계약서가 없습니다."));
    }
}

TEST(CertificatePdf, BlocksInOrderAndTheClosingAtTheFoot) {
    // Runs the unsigned certificate first, then the signed one; the flag goes into the file name
    // so that the passes do not overwrite each other.
    for (bool signed_ : {false, true}) {
        SCOPED_TRACE(signed_);
        const QString path =
            pdfprobe::save(HrDocumentExport::buildCertificatePdf(certificate(signed_)),
                           QStringLiteral("certificate-%1.pdf").arg(signed_));
        EXPECT_EQ(pdfprobe::pageCount(path), 1);
        const QString text = singleBlanks(pdfprobe::text(path));
        QStringList expected{QStringLiteral("PELMORA TRADING"),
                             QStringLiteral("재직증명서"),
                             QStringLiteral("재직정보"),
                             QStringLiteral("2020-03-02 ~ 현재"),
                             QStringLiteral("기업정보"),
                             QStringLiteral("업태/종목"),
                             QStringLiteral("발급정보"),
                             QStringLiteral("총무팀"),
                             QStringLiteral("은행 제출 (국민은행)"),
                             QStringLiteral("위와 같이 증명합니다."),
                             QStringLiteral("펠모라상사 대표 김대표")};
        // Appended at the end because the signer line stands below the company's closing line, and
        // the search respects the order.
        if (signed_) expected << QStringLiteral("이담당 전자서명");
        EXPECT_EQ(pdfprobe::missingInOrder(text, expected), QString());
        EXPECT_EQ(pdfprobe::imageLines(path).size(), signed_ ? 1 : 0);
        const auto closing = wordsOn(pdfprobe::words(path), 1, QStringLiteral("증명합니다."));
        ASSERT_EQ(closing.size(), 1);
        // The last quarter of the page begins at 842 * 3 / 4 = 631.5 points.
        EXPECT_GT(closing.front().yMin, 842.0 * 3 / 4);
    }
}

// Dated the day it is made; the day the new terms take effect stands in its table and its text.
TEST(WageChangePdf, NineRowsWithTheTermLinesAndTheEffectiveDate) {
    SalaryTerm before;
    before.payCycle = QStringLiteral("MONTHLY");
    before.baseSalary = 2'500'000;
    // Copied from the old term, so the two differ only in the base salary and in the effective
    // date set below.
    SalaryTerm after = before;
    after.baseSalary = 2'700'000;
    after.effectiveFrom = QStringLiteral("2025-04-01");
    Employee employee = docsamples::employee();
    // An employee without a position must still get the row, with "-" as its value.
    employee.positionName.reset();
    const QString path =
        pdfprobe::save(HrDocumentExport::buildWageChangePdf(docsamples::company(), after, employee,
                                                            before, QStringLiteral("2025-03-20")),
                       QStringLiteral("wage-notice.pdf"));
    EXPECT_EQ(pdfprobe::pageCount(path), 1);
    const QString text = singleBlanks(pdfprobe::text(path));
    EXPECT_EQ(
        pdfprobe::missingInOrder(
            text, {QStringLiteral("임금 변경 통보"), QStringLiteral("상호 펠모라상사"),
                   QStringLiteral("사업자등록번호 123-45-67890"), QStringLiteral("성명 홍길동"),
                   QStringLiteral("사번 E001"), QStringLiteral("부서 경영지원팀"),
                   QStringLiteral("직위 -"), QStringLiteral("시행일 2025년 04월 01일"),
                   QStringLiteral("변경 전 월 기본급 2,500,000원 (월급)"),
                   QStringLiteral("변경 후 월 기본급 2,700,000원 (월급)"),
                   QStringLiteral("위와 같이 2025년 04월 01일부터 임금 조건을 변경하였음을 "
                                  "통보합니다."),
                   QStringLiteral("펠모라상사 2025년 03월 20일")}),
        QString());
    // The closing line carries the date handed to the builder, 2025-03-20. The effective date
    // beside the company name would mean that the two dates were mixed up.
    EXPECT_FALSE(text.contains(QStringLiteral("펠모라상사 2025년 04월 01일")));
}

// Pins how one pay term becomes one line. An amount of zero counts as not agreed and is left out,
// and the pay cycle follows in brackets.
TEST(WageChangePdf, TermLines) {
    struct Case {
        const char *cycle;
        qint64 base, annual, hourly;
        const char *line;
    };
    // An hourly cycle shows the rate even when a base salary of 2,000,000 is set. Base and annual
    // pay are joined by a middle dot, a cycle without a Korean name such as WEEKLY is printed as
    // its code, and a term without amounts gives the fixed text for a separate agreement.
    for (const Case &c : {Case{"MONTHLY", 2'500'000, 0, 0, "월 기본급 2,500,000원 (월급)"},
                          Case{"MONTHLY", 0, 0, 10'030, "시급 10,030원 (월급)"},
                          Case{"HOURLY", 2'000'000, 0, 10'030, "시급 10,030원 (시급)"},
                          Case{"ANNUAL", 2'500'000, 30'000'000, 0,
                               "월 기본급 2,500,000원 · 연봉 30,000,000원 (연봉)"},
                          Case{"WEEKLY", 0, 30'000'000, 0, "연봉 30,000,000원 (WEEKLY)"},
                          Case{"MONTHLY", 0, 0, 0, "별도 계약"}}) {
        SalaryTerm term;
        term.payCycle = QString::fromLatin1(c.cycle);
        term.baseSalary = c.base;
        term.annualSalary = c.annual;
        term.hourlyRate = c.hourly;
        EXPECT_EQ(HrDocumentExport::termLine(term), QString::fromUtf8(c.line));
    }
}

QList<RosterRow> rosterRows(int count) {
    QList<RosterRow> rows;
    for (int i = 1; i <= count; ++i) {
        RosterRow row;
        row.employee = docsamples::employee();
        // Pads the number to three digits, so 7 becomes E007 and 60 becomes E060. The rows differ
        // in nothing else, which makes the number the only way to tell them apart.
        row.employee.employeeNo = QStringLiteral("E%1").arg(i, 3, 10, QLatin1Char('0'));
        rows.append(row);
    }
    return rows;
}

TEST(RosterPdf, SixtyRowsOnLandscapePagesWithTheHeadRowSealAndPageOfPagesOnEach) {
    CompanyProfile company = docsamples::company();
    company.sealPng = docsamples::signaturePng();
    const QString path =
        pdfprobe::save(HrDocumentExport::buildRosterPdf(company, false, rosterRows(60)),
                       QStringLiteral("roster-60.pdf"));
    const int pages = pdfprobe::pageCount(path);
    ASSERT_GE(pages, 2);
    // A4 on its side is 842 by 595 points; the pattern accepts a fraction after either number.
    EXPECT_TRUE(pdfprobe::info(path).contains(
        QRegularExpression(QStringLiteral(R"(Page size:\s+842(\.\d+)? x 595(\.\d+)? pts)"))))
        << pdfprobe::info(path).toStdString();
    const QStringList layout = pdfprobe::layoutPages(path);
    for (int page = 0; page < pages; ++page) {
        const QString text = singleBlanks(layout[page]);
        EXPECT_EQ(
            pdfprobe::missingInOrder(text, {QStringLiteral("펠모라상사 근로자 명부"),
                                            QStringLiteral("연번"), QStringLiteral("사번"),
                                            QStringLiteral("고용형태"), QStringLiteral("퇴사일")}),
            QString())
            << page;
        // The extractor drops the narrow blanks around the slash of the page number.
        const QString foot = singleBlanks(layout[page].trimmed().split(QLatin1Char('\n')).last())
                                 .remove(QLatin1Char(' '));
        EXPECT_TRUE(foot.endsWith(QStringLiteral("%1/%2").arg(page + 1).arg(pages)))
            << foot.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("생년월일")));
    }
    // The number of the last row proves that the table ran to its end over the pages and was not
    // cut off.
    EXPECT_TRUE(layout.join(QString()).contains(QStringLiteral("E060")));
    EXPECT_EQ(pdfprobe::imageLines(path).size(), pages);  // the seal in every footer
}

// The head's line parts are all set apart alike, the representative too; without one the line
// ends with the address.
TEST(RosterPdf, TheHeadLineSetsTheRepresentativeApartLikeItsOtherParts) {
    CompanyProfile company = docsamples::company();
    const QString withHead = singleBlanks(pdfprobe::layoutPages(
        pdfprobe::save(HrDocumentExport::buildRosterPdf(company, false, rosterRows(2)),
                       QStringLiteral("roster-head.pdf")))[0]);
    EXPECT_TRUE(withHead.contains(
        QStringLiteral("사업자 123-45-67890 · 서울특별시 중구 세종대로 110 · 대표 김대표")))
        << withHead.toStdString();
    // An empty representative has to drop the separator and the label together with the name.
    company.representative.clear();
    const QString without = singleBlanks(pdfprobe::layoutPages(
        pdfprobe::save(HrDocumentExport::buildRosterPdf(company, false, rosterRows(2)),
                       QStringLiteral("roster-head-no-representative.pdf")))[0]);
    // The blank after the address is part of the check: a separator left behind is ruled out by
    // the next line only if its label stayed too.
    EXPECT_TRUE(without.contains(QStringLiteral("서울특별시 중구 세종대로 110 ")));
    EXPECT_FALSE(without.contains(QStringLiteral("대표")));
}

TEST(RosterPdf, PersonalColumnsStayEmptyWithoutPersonalData) {
    // The first row gets identity and contact data, the second neither, while the builder is told
    // to print the personal columns for both.
    QList<RosterRow> rows = rosterRows(2);
    PiiIdentity identity;
    identity.birthDate = QStringLiteral("1990-05-17");
    rows[0].identity = identity;
    PiiContact contact;
    contact.mobile = QStringLiteral("010-1234-5678");
    rows[0].contact = contact;
    // A type name set on the row itself is the one printed for that employee.
    rows[1].employmentTypeName = QStringLiteral("촉탁");
    const QString path =
        pdfprobe::save(HrDocumentExport::buildRosterPdf(docsamples::company(), true, rows),
                       QStringLiteral("roster-personal.pdf"));
    const QStringList lines = pdfprobe::layoutPages(path).front().split(QLatin1Char('\n'));
    // Returns the first line holding the needle, with its blanks collapsed so that the cells are
    // one blank apart. If no line matches, the result is empty and the endsWith checks fail.
    auto lineOf = [&lines](const QString &needle) {
        for (const QString &line : lines) {
            if (line.contains(needle)) return singleBlanks(line).trimmed();
        }
        return QString();
    };
    EXPECT_TRUE(lineOf(QStringLiteral("연번")).endsWith(QStringLiteral("생년월일 연락처")));
    EXPECT_TRUE(lineOf(QStringLiteral("E001"))
                    .endsWith(QStringLiteral("2020-03-02 1990-05-17 010-1234-5678")))
        << lineOf(QStringLiteral("E001")).toStdString();
    // The second row has no personal data: its line ends at the hire date, with its own type name.
    EXPECT_TRUE(lineOf(QStringLiteral("E002")).endsWith(QStringLiteral("촉탁 2020-03-02")))
        << lineOf(QStringLiteral("E002")).toStdString();
}

}  // namespace
