#pragma once

#include <QByteArray>

// Qt embeds only the glyphs a document uses and tags the subset's name in the font descriptor
// ("QPAAAA+NotoSansCJKkr-Regular"), but leaves the fonts' base names untagged, so readers and
// checkers take the subsets for whole fonts. This names them consistently.
class PdfSubsetNames {
public:
    PdfSubsetNames() = delete;

    // The file with each "/BaseFont /Name" of a tagged subset renamed to the tagged name and the
    // cross-reference table moved to match. A file it cannot follow is given back unchanged.
    static QByteArray tagged(const QByteArray &pdf);
};
