#pragma once

#include <QFont>
#include <QStringList>

// The two fonts every PDF of the system writes with; the PDF writer embeds only the glyphs used.
struct PayslipFonts {
    QFont regular;
    QFont bold;  // the regular face again when no bold face exists, so nothing is emboldened

    // The face at a size in points.
    QFont sized(double points, bool boldFace = false) const;
};

// Where the PDF fonts are looked for: font files first (the first existing regular file wins,
// the bold file list is searched on its own), then families installed on the system.
struct PdfFontSearch {
    QStringList regularFiles;
    QStringList boldFiles;
    QStringList families;

    // Malgun Gothic on Windows, the system gothic on macOS, then the Korean families of the
    // Linux desktop. NanumGothic comes last: its spaces extract from PDFs as U+0001.
    static PdfFontSearch standard();
};
