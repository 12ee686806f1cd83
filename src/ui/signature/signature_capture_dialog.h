#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;
class SignaturePad;
class SignaturePadController;

// The modal signature dialog: a message, the 520-wide pad, "다시 쓰기" and, with a saved signature,
// "내 서명 사용"; "취소" and "서명 저장" close it.
class SignatureCaptureDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kBodyWidth = 520;

    SignatureCaptureDialog(const QString &title, const QString &message,
                           std::optional<QByteArray> savedSignature, QWidget *parent = nullptr);

    // The picture the dialog closed with: drawn, or the saved one exactly as stored.
    std::optional<QByteArray> signaturePng() const { return png_; }

    SignaturePad *pad() const { return pad_; }
    SignaturePadController *controller() const { return controller_; }
    QPushButton *redrawButton() const { return redraw_; }
    QPushButton *useSavedButton() const { return useSaved_; }
    QPushButton *saveButton() const { return save_; }
    QPushButton *cancelButton() const { return cancel_; }
    // Why "서명 저장" did not close the dialog; empty while there is nothing to say.
    QString notice() const;

private:
    void redraw();
    void saveDrawing();
    void useSaved();
    void say(const QString &notice);

    std::optional<QByteArray> saved_;
    std::optional<QByteArray> png_;
    SignaturePadController *controller_;
    SignaturePad *pad_;
    QVBoxLayout *padSlot_;
    QLabel *notice_;
    QPushButton *redraw_;
    QPushButton *useSaved_ = nullptr;
    QPushButton *save_;
    QPushButton *cancel_;
};
