#pragma once

#include <QLineEdit>

// A search box: a 40-high line edit with the search icon before the text, tinted in the
// current preset's muted text colour.
class SearchField : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchField(const QString &hint, QWidget *parent = nullptr);
};
