/*
 * Gives each name of a batch a form not yet taken, remembering case-folded results: after "A.pdf",
 * a request for "a.pdf" tries "a_2.pdf", then "a_3.pdf".
 */
#include "services/documents/distinct_file_names.h"

#include "services/documents/file_name_bytes.h"

QString DistinctFileNames::take(const QString &name) {
    QString candidate = name;
    if (taken_.contains(candidate.toCaseFolded())) {
        const auto [stem, extension] = filenamebytes::splitExtension(name);
        for (int n = 2; taken_.contains(candidate.toCaseFolded()); ++n) {
            candidate =
                filenamebytes::fitted(stem, QLatin1Char('_') + QString::number(n), extension);
        }
    }
    taken_.insert(candidate.toCaseFolded());
    return candidate;
}
