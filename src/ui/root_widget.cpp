#include "ui/root_widget.h"

#include "module_api.h"

#include <QLabel>

// Stands in for the root application until the start-up and the home shell take its place.
QWidget *createRootWidget(const PelmoraHostContext &) {
    auto *root = new QLabel(QStringLiteral("자료를 여는 중"));
    root->setTextFormat(Qt::PlainText);
    root->setAlignment(Qt::AlignCenter);
    return root;
}
