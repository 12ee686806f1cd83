#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

// The company's seal: the stored seal picture cropped to a circle, or a drawn red seal with the
// first four characters of the name stacked in it.
class CompanyStamp : public QWidget {
    Q_OBJECT

public:
    CompanyStamp(const QString &name, int size, const std::optional<QByteArray> &sealPng,
                 QWidget *parent = nullptr);

    bool showsSealImage() const { return !seal_.isNull(); }
    // The characters of the drawn seal and their size: 13 below four characters, else 11.
    static QStringList sealCharacters(const QString &name);
    static double sealFontSize(const QString &name);

    void setOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name_;
    QImage seal_;
    double opacity_ = 1.0;
};
