/*
 * Keeps the page stack open around a test and gives it helpers for the master screens. A test
 * queues its answer to a form before the action that opens the form; the queued answer checks the
 * dialog's kind, fills it and returns whether to save. Row lookups return references into the
 * caller's list.
 */
#include "master_screen_fixture.h"

#include "db/db_utils.h"

MasterScreenTest::MasterScreenTest() { open(); }

void MasterScreenTest::SetUp() {
    ASSERT_FALSE(hr.error().has_value()) << hr.error()->toStdString();
    openStack();
}

void MasterScreenTest::TearDown() { closeStack(); }

void MasterScreenTest::answerForm(std::function<void(MasterFormDialog &)> fill, bool save) {
    prompts->dialogs.push_back([this, fill, save](QDialog &dialog) {
        auto *form = qobject_cast<MasterFormDialog *>(&dialog);
        EXPECT_NE(form, nullptr) << "not a master form";
        // EXPECT_NE lets the lambda go on, so this return keeps a null form away from fill and
        // cancels the dialog.
        if (!form) return false;
        formTitles_ << form->windowTitle();
        if (fill) fill(*form);
        return save;
    });
}

const ListRow &MasterScreenTest::row(const QList<ListRow> &rows, const QString &title) {
    for (const ListRow &r : rows) {
        if (r.title.startsWith(title)) return r;
    }
    ADD_FAILURE() << "no row " << title.toStdString();
    // ADD_FAILURE does not leave the function, so the caller still needs a reference that outlives
    // the call.
    static const ListRow none;
    return none;
}

namespace {

const ListRow *findCoded(const QList<ListRow> &rows, const QString &code) {
    const QString lead = QStringLiteral("코드 ") + code;
    for (const ListRow &r : rows) {
        // The code must end the subtitle or meet the separator, so a search for NP does not accept
        // a row of code NPX.
        if (r.subtitle == lead || r.subtitle.startsWith(lead + QStringLiteral("  ·  "))) return &r;
    }
    return nullptr;
}

}  // namespace

bool MasterScreenTest::hasCode(const QList<ListRow> &rows, const QString &code) {
    return findCoded(rows, code) != nullptr;
}

const ListRow &MasterScreenTest::codedRow(const QList<ListRow> &rows, const QString &code) {
    if (const ListRow *found = findCoded(rows, code)) return *found;
    ADD_FAILURE() << "no row of code " << code.toStdString();
    static const ListRow none;
    return none;
}

qint64 MasterScreenTest::auditCount(const QString &action) {
    return scalarInt(ops().db(), QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ?"),
                     {action});
}
