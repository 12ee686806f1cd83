#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

#include <optional>

class CompanyStamp;

// What the signature blocks of a certificate show.
struct DocumentSignaturesContent {
    QString issuerCaption;
    QString issuerName;
    QString personCaption;
    QString personName;
    QString dateText;
    QString stampName;
    std::optional<QByteArray> signatureImage;
    std::optional<QByteArray> sealPng;
};

// The date and two signing blocks side by side; the company stamp lies over the lower right
// corner of the right block.
class DocumentSignatures : public QWidget {
    Q_OBJECT

public:
    explicit DocumentSignatures(const DocumentSignaturesContent &content,
                                QWidget *parent = nullptr);

    CompanyStamp *stamp() const { return stamp_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *signBlock(const QString &caption, const QString &name,
                       const std::optional<QByteArray> &image);

    QWidget *personBlock_ = nullptr;
    CompanyStamp *stamp_ = nullptr;
};
