#pragma once

#include <QPointer>
#include <QWidget>

class SignaturePadController;

// The white drawing box: each drag adds a stroke to the controller, a click leaves a dot. White
// with dark ink in every theme, like the stored picture.
class SignaturePad : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 180;

    explicit SignaturePad(SignaturePadController *controller, QWidget *parent = nullptr);

    SignaturePadController *controller() const { return controller_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPointer<SignaturePadController> controller_;
};
