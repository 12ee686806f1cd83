#pragma once

#include <QWidget>

// The notice that personal data stay masked until the operator asks to see them.
class VaultBanner : public QWidget {
    Q_OBJECT

public:
    static const QString kText;

    explicit VaultBanner(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
