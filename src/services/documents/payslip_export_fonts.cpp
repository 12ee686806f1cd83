#include "services/documents/payslip_export.h"

#include "utils/app_error.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QRawFont>

#include <optional>

namespace {

const char *const kFontMissing =
    "한글 PDF용 글꼴을 찾지 못했습니다. Windows에 맑은 고딕(malgun.ttf)이 필요합니다.";

FileSystemError fontMissing() { return FileSystemError(QString::fromUtf8(kFontMissing)); }

QFont forPdf(QFont font) {
    // PDF text is placed by the font's own outlines and advances, never by screen hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping swaps digits after Latin letters for alternate glyphs in Noto Sans CJK, which the
    // PDF's text map cannot name: "PS-202501" would copy out of the document as "PS-".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// The face of one font file, registered with the application once per path.
QFont fontFromFile(const QString &path) {
    static QHash<QString, QFont> registered;
    if (const auto found = registered.constFind(path); found != registered.constEnd()) {
        return *found;
    }
    const QRawFont raw(path, 12.0);
    if (!raw.isValid() || QFontDatabase::addApplicationFont(path) < 0) throw fontMissing();
    QFont font(raw.familyName());
    font.setWeight(static_cast<QFont::Weight>(raw.weight()));
    font.setStyle(raw.style());
    font = forPdf(font);
    registered.insert(path, font);
    return font;
}

bool familyInstalled(const QString &family) {
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive)) return true;
    // fontconfig may list a family under its localised name ("나눔바른고딕").
    return QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) == 0;
}

bool hasBoldFace(const QString &family) {
    for (const QString &style : QFontDatabase::styles(family)) {
        if (QFontDatabase::weight(family, style) >= QFont::Bold) return true;
    }
    return false;
}

std::optional<PayslipFonts> fromFamilies(const QStringList &families) {
    for (const QString &family : families) {
        if (!familyInstalled(family)) continue;
        QFont regular(family);
        regular.setWeight(QFont::Normal);
        QFont bold = regular;
        if (hasBoldFace(family)) bold.setWeight(QFont::Bold);
        return PayslipFonts{forPdf(regular), forPdf(bold)};
    }
    return std::nullopt;
}

}  // namespace

QFont PayslipFonts::sized(double points, bool boldFace) const {
    QFont font = boldFace ? bold : regular;
    font.setPointSizeF(points);
    return font;
}

PdfFontSearch PdfFontSearch::standard() {
    PdfFontSearch search;
#if defined(Q_OS_WIN)
    search.regularFiles = {QStringLiteral("C:\\Windows\\Fonts\\malgun.ttf"),
                           QStringLiteral("C:\\Windows\\Fonts\\Malgun.ttf")};
    search.boldFiles = {QStringLiteral("C:\\Windows\\Fonts\\malgunbd.ttf"),
                        QStringLiteral("C:\\Windows\\Fonts\\Malgunbd.ttf"),
                        QStringLiteral("C:\\Windows\\Fonts\\malgunbd.ttc")};
#elif defined(Q_OS_MACOS)
    search.regularFiles = {QStringLiteral("/System/Library/Fonts/AppleSDGothicNeo.ttc")};
#endif
    search.families = {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("NanumBarunGothic"),
                       QStringLiteral("NanumGothic")};
    return search;
}

PayslipFonts PayslipExport::loadFontsFrom(const PdfFontSearch &search) {
    // Both lists are searched before either result is used.
    const auto regularFile = firstExisting(search.regularFiles);
    const auto boldFile = firstExisting(search.boldFiles);
    if (regularFile) {
        const QFont regular = fontFromFile(*regularFile);
        return {regular, boldFile ? fontFromFile(*boldFile) : regular};
    }
    if (auto installed = fromFamilies(search.families)) return *installed;
    throw fontMissing();
}

namespace {

struct FontSlot {
    PdfFontSearch search = PdfFontSearch::standard();
    std::optional<PayslipFonts> cache;
};

FontSlot &fontSlot() {
    static FontSlot slot;
    return slot;
}

}  // namespace

void PayslipExport::useFontSearch(const PdfFontSearch &search) {
    fontSlot() = FontSlot{search, std::nullopt};
}

PayslipFonts PayslipExport::loadFonts() {
    // Only a successful load is kept: fonts installed after a failure count at the next document.
    FontSlot &slot = fontSlot();
    if (!slot.cache) slot.cache = loadFontsFrom(slot.search);
    return *slot.cache;
}
