/*
 * Runs the save, open and folder dialogs through QFileDialog and returns the chosen path, or
 * nothing when the user cancels. A request sets up its own dialog and passes it to chosen(), which
 * adds what they share: Korean type names, the detail view and a start size taken from the screen.
 * A small event filter then waits for the dialog to show and has its columns fitted.
 */
#include "ui/platform/qt_file_dialogs.h"

#include "services/platform/platform_services.h"
#include "ui/platform/korean_file_types.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

namespace {

// Widens the dialog's columns on its first showing, when its parts have their sizes.
class FitWhenShown : public QObject {
public:
    explicit FitWhenShown(QFileDialog &dialog) : dialog_(dialog) {
        dialog.installEventFilter(this);
    }
    // The dialog is held by reference, so this object must go before it does; in chosen() it is a
    // local and the dialog belongs to the caller.
    ~FitWhenShown() override { dialog_.removeEventFilter(this); }
    FitWhenShown(const FitWhenShown &) = delete;
    FitWhenShown &operator=(const FitWhenShown &) = delete;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &dialog_ && event->type() == QEvent::Show && !done_) {
            // Fitting once keeps a later show event from undoing widths the user has dragged.
            done_ = true;
            QtFileDialogs::fitColumns(dialog_);
        }
        // The event is only watched; false lets the dialog handle it as usual.
        return false;
    }

private:
    QFileDialog &dialog_;
    bool done_ = false;
};

}  // namespace

QtFileDialogs::QtFileDialogs(QWidget *parent) : parent_(parent) {}

// parent_ turns null when its window is destroyed, and then the active window is used. The result
// can be null when no window is active.
QWidget *QtFileDialogs::dialogParent() const {
    if (parent_) {
        return parent_->window();
    }
    return QApplication::activeWindow();
}

QString QtFileDialogs::nameFilter(const QString &typeLabel, const QStringList &extensions) {
    if (extensions.isEmpty()) {
        return QString();
    }
    QStringList patterns;
    for (const QString &extension : extensions) {
        patterns.append(QStringLiteral("*.") + extension);
    }
    const QString label = typeLabel.isEmpty() ? extensions.join(QStringLiteral(", ")) : typeLabel;
    return label + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<QString> QtFileDialogs::saveFile(const SaveFileRequest &request) {
    QString start = request.suggestedName;
    // A bare name such as "a.pdf" starts in the documents folder; an absolute path keeps its own
    // folder.
    if (QFileInfo(start).isRelative()) {
        start = QDir(PlatformServices::folders().documentsDir()).filePath(start);
    }
    QFileDialog dialog(dialogParent(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, which saving needs.
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString filter = nameFilter(request.typeLabel, request.extensions);
    if (!filter.isEmpty()) {
        dialog.setNameFilter(filter);
    }
    // The dialog adds the suffix before it asks about overwriting, so the question is about the
    // real file.
    if (!request.extensions.isEmpty()) {
        dialog.setDefaultSuffix(request.extensions.first());
    }
    dialog.setDirectory(QFileInfo(start).absolutePath());
    dialog.selectFile(QFileInfo(start).fileName());
    return chosen(dialog);
}

std::optional<QString> QtFileDialogs::openFile(const OpenFileRequest &request) {
    QFileDialog dialog(dialogParent(), request.title, PlatformServices::folders().documentsDir());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString filter = nameFilter(request.typeLabel, request.extensions);
    if (!filter.isEmpty()) {
        dialog.setNameFilter(filter);
    }
    return chosen(dialog);
}

std::optional<QString> QtFileDialogs::pickFolder(const QString &title) {
    QFileDialog dialog(dialogParent(), title, PlatformServices::folders().documentsDir());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosen(dialog);
}

// A screen area of 1920 x 1040 gives the full 960 x 600; one of 1000 x 600 gives 900 x 510.
QSize QtFileDialogs::startSize(const QSize &available) {
    // Wide enough for a documents folder's whole path and the modified date beside the name,
    // type and size; never beyond the screen.
    return {std::min(kStartWidth, available.width() * 9 / 10),
            std::min(kStartHeight, available.height() * 17 / 20)};
}

void QtFileDialogs::fitColumns(QFileDialog &dialog) {
    // Qt's widget dialog only: a desktop's own dialog has none of these parts.
    if (auto *places = dialog.findChild<QSplitter *>(QStringLiteral("splitter"))) {
        QList<int> sizes = places->sizes();
        if (sizes.size() == 2 && sizes[0] < kPlacesWidth) {
            // The missing width comes from the file view: sizes of 120 and 700 become 180 and 640.
            sizes[1] = std::max(0, sizes[1] - (kPlacesWidth - sizes[0]));
            sizes[0] = kPlacesWidth;
            places->setSizes(sizes);
        }
    }
    auto *tree = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (tree == nullptr || tree->header()->count() < 4) {
        return;
    }
    QHeaderView *header = tree->header();
    // The date as the dialog writes it, in the system's short form, with the cell's margins.
    const QString latest = QLocale::system().toString(
        QDateTime(QDate(2026, 12, 28), QTime(23, 59, 59)), QLocale::ShortFormat);
    // The column is only ever widened: a present width larger than the sample text with its margin
    // is kept.
    const int date = std::max(header->sectionSize(kDateColumn),
                              tree->fontMetrics().horizontalAdvance(latest) + 32);
    header->resizeSection(kDateColumn, date);
    int others = 0;
    for (int i = 1; i < header->count(); ++i) {
        if (!header->isSectionHidden(i)) others += header->sectionSize(i);
    }
    // The name column takes what is left. With a view 700 wide and 420 used by the other visible
    // columns it gets 280, unless it is wider already.
    header->resizeSection(0, std::max(header->sectionSize(0), tree->viewport()->width() - others));
}

std::optional<QString> QtFileDialogs::chosen(QFileDialog &dialog) {
    // Static because the dialog does not own its icon provider, which must outlive it.
    static KoreanFileTypes types;
    dialog.setIconProvider(&types);
    dialog.setViewMode(QFileDialog::Detail);
    const QScreen *screen = dialog.parentWidget() != nullptr ? dialog.parentWidget()->screen()
                                                             : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        dialog.resize(startSize(screen->availableGeometry().size()));
    }
    // Once it is laid out at that size, as it shows.
    FitWhenShown fit(dialog);
    // Cancelling and an empty selection are both reported as no path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}
