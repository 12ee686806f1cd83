#pragma once

#include <QString>
#include <QStringList>

// A group of screens the company can switch off in one go; `key` is what the settings table
// keeps under "disabled_features".
struct FeatureGroup {
    QString key;
    QString label;            // title of the group's switch
    QString description;      // subtitle of the group's switch
    QStringList featureKeys;  // the features switched off with the group
};
