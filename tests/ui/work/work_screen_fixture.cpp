#include "work_screen_fixture.h"

#include "db/db_utils.h"
#include "db/ops_database.h"
#include "db/sqlite_connection.h"
#include "support/temp_home.h"
#include "ui/components/message_bar.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>

WorkScreenTest::WorkScreenTest() { open(); }

void WorkScreenTest::SetUp() {
    ASSERT_FALSE(hr.error().has_value()) << hr.error()->toStdString();
    ScreenPrompts::install(prompts);
    stack.resize(1280, 720);
    stack.push(new QWidget);
    stack.show();
    settle();
}

void WorkScreenTest::TearDown() {
    ScreenPrompts::install(nullptr);
    clearMessage();
}

QString WorkScreenTest::message() {
    MessageBar *bar = MessageBar::of(&stack);
    return bar && bar->isShowing() ? bar->text() : QString();
}

void WorkScreenTest::clearMessage() {
    if (MessageBar *bar = MessageBar::of(&stack)) bar->hide();
}

qint64 WorkScreenTest::count(const QString &sql, const SqlParams &values) {
    return scalarInt(ops().db(), sql, values);
}

QString WorkScreenTest::screenshot(const QString &name) {
    settle();
    const QString path = QDir(testsupport::outputDir()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    stack.grab().toImage().save(path);
    return path;
}

void WorkScreenTest::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
