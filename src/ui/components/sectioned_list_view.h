#pragma once

#include "ui/components/list_section.h"

#include <QListView>
#include <QMargins>
#include <QPointer>

class SectionedListModel;

// One scrolling list over several sections whose long parts are built only as they scroll into
// view.
class SectionedListView : public QListView {
    Q_OBJECT

public:
    explicit SectionedListView(QList<ListSection> sections = {}, QMargins padding = {},
                               QWidget *parent = nullptr);

    // Replaces every section; the widgets of the old ones are deleted, those of the new ones
    // adopted.
    void setSections(QList<ListSection> sections);
    SectionedListModel *listModel() const { return model_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void adoptWidgets();

    SectionedListModel *model_;
    // Empty widgets of sections that have rows: never shown, but owned until the sections change.
    QList<QPointer<QWidget>> unused_;
};
