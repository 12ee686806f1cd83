#pragma once

#include "ui/components/refreshing_page.h"
#include "ui/components/shell_context.h"

#include <QString>

#include <optional>

class AuditLogModel;
class ChipRow;
class EmptyState;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;

// The newest audit entries, narrowed by the kind of thing changed and by a search text, and
// saved as a workbook. Without a starting kind it is the section page with its own heading;
// with one it is a page of its own over the shell with a way back.
class AuditLogScreen : public RefreshingPage {
    Q_OBJECT

public:
    AuditLogScreen(const ShellContext &context, const std::optional<QString> &entityType,
                   QWidget *parent = nullptr);

    QLineEdit *searchField() const { return search_; }
    ChipRow *kindChips() const { return chips_; }
    QLabel *countLabel() const { return count_; }
    QPushButton *exportButton() const { return export_; }
    AuditLogModel *model() const { return model_; }
    QListView *list() const { return list_; }
    EmptyState *emptyState() const { return empty_; }
    // Empty while every kind is shown.
    const QString &entityType() const { return entityType_; }

    void exportWorkbook();

protected:
    void refresh() override;

private:
    // Opened for one kind of record, the page has a back button beside its title.
    void buildHeading(QVBoxLayout *column, bool withBackButton);
    void buildSearch(QVBoxLayout *column);
    void buildKindChips(QVBoxLayout *column);
    // The entry count and the workbook export.
    void buildCountRow(QVBoxLayout *column);
    // The entries, or the empty-state notice in their place.
    void buildList(QVBoxLayout *column);

    QString entityType_;
    QLineEdit *search_;
    ChipRow *chips_;
    QLabel *count_;
    QPushButton *export_;
    AuditLogModel *model_;
    QListView *list_;
    EmptyState *empty_;
};
