#pragma once

#include "models/company_profile.h"
#include "ui/components/refreshing_page.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

// "회사정보": the company profile the documents print, its seal, and the pay-day rule.
class CompanyTab : public RefreshingPage {
    Q_OBJECT

public:
    explicit CompanyTab(HrController &hr, QWidget *parent = nullptr);

    // The label, "  ·  " and the value; the pay rates panel lines up its rows the same way.
    static QString line(const QString &label, const QString &value);

    // The shown lines, top to bottom, and the pay-day sentence.
    QStringList lines() const;
    QString payDaySentence() const;
    // The seal image as drawn on the page; null while none is stored.
    QLabel *sealImage() const { return sealImage_; }

    void editCompany();
    void editPayDay();

protected:
    void refresh() override;

private:
    QVBoxLayout *body_ = nullptr;
    QWidget *content_ = nullptr;
    QStringList lines_;
    QString payDaySentence_;
    QLabel *sealImage_ = nullptr;
};
