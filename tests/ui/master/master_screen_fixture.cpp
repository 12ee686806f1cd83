#include "master_screen_fixture.h"

#include "db/db_utils.h"
#include "support/temp_home.h"
#include "ui/components/message_bar.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QPixmap>

MasterScreenTest::MasterScreenTest() {
    open();
}

void MasterScreenTest::SetUp() {
    ASSERT_FALSE(hr.error().has_value()) << hr.error()->toStdString();
    ScreenPrompts::install(prompts);
    theme_.emplace(QStringLiteral("black"));
    stack.resize(1280, 720);
    stack.push(new QWidget);
    stack.show();
    settle();
}

void MasterScreenTest::TearDown() {
    ScreenPrompts::install(nullptr);
    clearMessage();
    theme_.reset();
}

void MasterScreenTest::answerForm(std::function<void(MasterFormDialog &)> fill, bool save) {
    prompts->dialogs.push_back([this, fill, save](QDialog &dialog) {
        auto *form = qobject_cast<MasterFormDialog *>(&dialog);
        EXPECT_NE(form, nullptr) << "not a master form";
        if (!form) return false;
        formTitles_ << form->windowTitle();
        if (fill) fill(*form);
        return save;
    });
}

QStringList MasterScreenTest::titles(const QList<ListRow> &rows) {
    QStringList out;
    for (const ListRow &r : rows) out << r.title;
    return out;
}

QStringList MasterScreenTest::subtitles(const QList<ListRow> &rows) {
    QStringList out;
    for (const ListRow &r : rows) out << r.subtitle;
    return out;
}

const ListRow &MasterScreenTest::row(const QList<ListRow> &rows, const QString &title) {
    for (const ListRow &r : rows) {
        if (r.title.startsWith(title)) return r;
    }
    ADD_FAILURE() << "no row " << title.toStdString();
    static const ListRow none;
    return none;
}

QString MasterScreenTest::message() {
    MessageBar *bar = MessageBar::of(&stack);
    return bar && bar->isShowing() ? bar->text() : QString();
}

void MasterScreenTest::clearMessage() {
    if (MessageBar *bar = MessageBar::of(&stack)) bar->hide();
}

qint64 MasterScreenTest::auditCount(const QString &action) {
    return scalarInt(ops().db(), QStringLiteral("SELECT COUNT(*) FROM audit_logs WHERE action = ?"), {action});
}

void MasterScreenTest::screenshot(const QString &name) {
    settle();
    stack.grab().save(QDir(testsupport::outputDir()).filePath(name));
}

void MasterScreenTest::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
