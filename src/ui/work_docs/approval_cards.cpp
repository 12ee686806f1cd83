/*
 * Turns an approval document into the text, chip and action buttons of its list card. The label
 * functions translate stored codes for display and are also used outside the card, in the request
 * dialog and the tab's status filter. The document's status decides the chip, its colour and
 * whether the card offers any action.
 */
#include "ui/work_docs/approval_cards.h"

#include "models/code_labels.h"
#include "models/stored_codes.h"
#include "theme/app_colors.h"

namespace {

// Scans the table in order and returns the first matching text. Keys are compared as Latin-1,
// while the Korean texts are decoded as UTF-8.
QString label(const QString &code,
              std::initializer_list<std::pair<const char *, const char *>> table,
              const char *fallback) {
    for (const auto &[key, text] : table) {
        if (code == QLatin1String(key)) return QString::fromUtf8(text);
    }
    return QString::fromUtf8(fallback);
}

// ApprovalFilter tests the same two states for its queue scope; change both together, or queued
// documents and cards with buttons will no longer agree.
bool isOpen(const QString &status) {
    return status == QLatin1String(ApprovalStatus::pending) ||
           status == QLatin1String(ApprovalStatus::inProgress);
}

// Date and time to the minute, "2026-03-02 11:00".
QString createdText(const QString &stored) {
    // Sixteen characters reach exactly to the minute: "2026-03-02T11:00:30" is cut to
    // "2026-03-02T11:00", then the T becomes a space. Anything shorter, such as a bare date, is
    // returned unchanged.
    if (stored.size() <= 15) return stored;
    QString text = stored.left(16);
    const qsizetype t = text.indexOf(QLatin1Char('T'));
    if (t >= 0) text[t] = QLatin1Char(' ');
    return text;
}

// A missing name and an empty one both read as "-".
QString nameOrDash(const std::optional<QString> &name) {
    return name && !name->isEmpty() ? *name : QStringLiteral("-");
}

}  // namespace

// A label equal to its own code is taken as the sign of an unknown code, which then gets the label
// of the pending state.
QString ApprovalCards::statusLabel(const QString &code) {
    const QString known = approvalStatusLabel(code);
    return known == code ? approvalStatusLabel(QString::fromLatin1(ApprovalStatus::pending))
                         : known;
}

QString ApprovalCards::categoryLabel(const QString &code) {
    return label(code,
                 {{ApprovalCategory::wait, "대기"},
                  {ApprovalCategory::general, "일반"},
                  {ApprovalCategory::reference, "참조"}},
                 "일반");
}

QString ApprovalCards::priorityLabel(const QString &code) {
    return label(code,
                 {{ApprovalPriority::urgent, "긴급"},
                  {ApprovalPriority::high, "높음"},
                  {ApprovalPriority::normal, "보통"},
                  {ApprovalPriority::low, "낮음"}},
                 "보통");
}

WorkCard ApprovalCards::card(const ApprovalRequest &document) {
    WorkCard card;
    card.title = QLatin1Char('[') + categoryLabel(document.category) + QStringLiteral("] ") +
                 document.title + QStringLiteral("  ·  ") + priorityLabel(document.priority);
    QStringList lines{document.docNo + QStringLiteral("  ·  ") +
                      approvalDocTypeLabel(document.docType)};
    QString people = QStringLiteral("작성 ") + nameOrDash(document.authorName) +
                     QStringLiteral("  ·  결재 ") + nameOrDash(document.approverName);
    // Reference, body and comment are optional, so each is added only when it has text; otherwise
    // the subtitle would carry blank lines or a bare prefix.
    if (document.referenceName && !document.referenceName->isEmpty()) {
        people += QStringLiteral("  ·  참조 ") + *document.referenceName;
    }
    lines << people + QStringLiteral("  ·  ") + createdText(document.createdAt);
    if (document.body && !document.body->isEmpty()) lines << *document.body;
    if (document.reviewComment && !document.reviewComment->isEmpty()) {
        lines << QStringLiteral("의견 ") + *document.reviewComment;
    }
    card.subtitle = lines.join(QLatin1Char('\n'));
    card.chip = statusLabel(document.status);
    const AppColors &colors = AppColors::current();
    // A status that matches none of these three, pending included, leaves the chip colour as
    // WorkCard sets it.
    if (document.status == QLatin1String(ApprovalStatus::inProgress))
        card.chipColor = colors.warning;
    if (document.status == QLatin1String(ApprovalStatus::approved)) card.chipColor = colors.success;
    if (document.status == QLatin1String(ApprovalStatus::rejected)) card.chipColor = colors.danger;
    // Only open documents can be acted on. ApprovalTab recognises the clicked button by comparing
    // its text with these same constants.
    if (isOpen(document.status)) {
        card.actions << QString::fromUtf8(progressAction) << QString::fromUtf8(approveAction)
                     << QString::fromUtf8(rejectAction);
    }
    return card;
}
