#pragma once

#include <QWidget>

// One article of a contract: its heading in navy over its wording.
class DocumentArticle : public QWidget {
    Q_OBJECT

public:
    DocumentArticle(const QString &heading, const QString &body, QWidget *parent = nullptr);
};
