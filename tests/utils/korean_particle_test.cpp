#include "utils/korean_particle.h"

#include <gtest/gtest.h>

namespace {

// Each word with the particles a Korean reader expects after it.
TEST(KoreanParticle, FollowsTheSoundOfTheLastCharacter) {
    struct Case {
        const char *word;
        const char *topic;
        const char *subject;
        const char *object;
    };
    const Case cases[] = {
        {"사번", "사번은", "사번이", "사번을"},                      // final ㄴ
        {"부서 코드", "부서 코드는", "부서 코드가", "부서 코드를"},  // no final consonant
        {"E001", "E001은", "E001이", "E001을"},                      // 일
        {"E002", "E002는", "E002가", "E002를"},                      // 이
        {"D10", "D10은", "D10이", "D10을"},                          // 영
        {"HQ", "HQ는", "HQ가", "HQ를"},                              // 큐
        {"STAFF", "STAFF는", "STAFF가", "STAFF를"},                  // 에프
        {"MGR", "MGR은", "MGR이", "MGR을"},                          // 알
        {"mgr", "mgr은", "mgr이", "mgr을"},                          // letter case does not matter
        {"OT", "OT는", "OT가", "OT를"},                              // 티
        {"BASE-M", "BASE-M은", "BASE-M이", "BASE-M을"},              // 엠
        {"값 ", "값 은", "값 이", "값 을"},                          // the blank is kept, not read
        {"", "는", "가", "를"},
    };
    for (const Case &c : cases) {
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(KoreanParticle::topic(word), QString::fromUtf8(c.topic)) << c.word;
        EXPECT_EQ(KoreanParticle::subject(word), QString::fromUtf8(c.subject)) << c.word;
        EXPECT_EQ(KoreanParticle::object(word), QString::fromUtf8(c.object)) << c.word;
    }
}

}  // namespace
