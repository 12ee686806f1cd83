#include "ui/platform/qt_file_dialogs.h"

#include <gtest/gtest.h>

TEST(QtFileDialogsTest, OneNamedTypeGroupBecomesOneFilter) {
    EXPECT_EQ(QtFileDialogs::nameFilter(QStringLiteral("PDF 문서"), {QStringLiteral("pdf")}),
              QStringLiteral("PDF 문서 (*.pdf)"));
    EXPECT_EQ(QtFileDialogs::nameFilter(QStringLiteral("키 파일"),
                                        {QStringLiteral("json"), QStringLiteral("hex")}),
              QStringLiteral("키 파일 (*.json *.hex)"));
    EXPECT_EQ(QtFileDialogs::nameFilter(QStringLiteral("아무 파일"), {}), QString());
}
