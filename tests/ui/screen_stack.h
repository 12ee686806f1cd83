#pragma once

#include "support/screen_picture.h"
#include "ui/components/list_row.h"
#include "ui/components/message_bar.h"
#include "support/scripted_prompts.h"
#include "ui/components/page_stack.h"
#include "ui/scoped_theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSize>
#include <QStringList>

#include <memory>
#include <optional>

// The window a screen test shows its screens in: a page stack of 1280 x 720 over an empty first
// page, dressed in the program's style and default theme, with every question answered by scripted
// prompts while it is open.
struct ScreenStack {
    void openStack() {
        // Before the first screen is built, as the program applies it: the pictures show what an
        // operator sees.
        look.emplace(QStringLiteral("black"));
        ScreenPrompts::install(prompts);
        stack.resize(1280, 720);
        stack.push(new QWidget);
        stack.show();
        settle();
    }
    void closeStack() {
        ScreenPrompts::install(nullptr);
        clearMessage();
        look.reset();
    }
    // The text of the window's message bar, empty while it is hidden.
    QString message() {
        MessageBar *bar = MessageBar::of(&stack);
        return bar && bar->isShowing() ? bar->text() : QString();
    }
    // The colour the bar is shown in; plain while it is hidden.
    MessageBar::Tone messageTone() {
        MessageBar *bar = MessageBar::of(&stack);
        return bar && bar->isShowing() ? bar->tone() : MessageBar::Tone::Plain;
    }
    void clearMessage() {
        if (MessageBar *bar = MessageBar::of(&stack)) bar->hide();
    }
    // Pushes the page over the others and lets it settle; the stack owns it.
    template <typename Page>
    Page *pushed(Page *page) {
        stack.push(page);
        settle();
        return page;
    }
    // The window saved as a 1280 x 720 PNG `name` under the test output folder, checked to be
    // drawn; gives the path, empty when it was not written.
    QString screenshot(const QString &name) {
        settle();
        return testsupport::savePicture(stack, name, QSize(1280, 720));
    }
    // Deletes what was let go and runs what was posted.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The titles, or subtitles, of a list's rows in their order.
    static QStringList titles(const QList<ListRow> &rows) {
        QStringList texts;
        for (const ListRow &row : rows) texts << row.title;
        return texts;
    }
    static QStringList subtitles(const QList<ListRow> &rows) {
        QStringList texts;
        for (const ListRow &row : rows) texts << row.subtitle;
        return texts;
    }

    std::optional<ScopedTheme> look;
    std::shared_ptr<ScriptedPrompts> prompts = std::make_shared<ScriptedPrompts>();
    PageStack stack;
};
