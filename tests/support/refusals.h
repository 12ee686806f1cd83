#pragma once

#include "utils/app_error.h"

#include <gtest/gtest.h>

#include <QString>

namespace testsupport {

// The sentence of the StateError the call raises, or `whenNone` when it raises none.
template <typename Call>
QString refusalOf(Call &&call, const QString &whenNone) {
    try {
        call();
    } catch (const StateError &e) {
        return e.message();
    }
    return whenNone;
}

}  // namespace testsupport

// An error of this type with exactly this sentence.
#define EXPECT_REFUSED(statement, ErrorType, sentence)                                             \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << "not refused: " #statement;                                           \
        } catch (const ErrorType &e) {                                                             \
            EXPECT_EQ(e.message().toStdString(), QString(sentence).toStdString());                 \
        }                                                                                          \
    } while (false)
