#include "utils/korean_particle.h"

namespace {

constexpr char16_t kFirstSyllable = 0xAC00;
constexpr char16_t kLastSyllable = 0xD7A3;
// Each initial consonant and vowel pair has 28 forms: without a final consonant and with 27.
constexpr int kFinals = 28;

bool digitEndsInConsonant(char16_t digit) {
    // 영 일 이 삼 사 오 육 칠 팔 구
    static constexpr bool consonant[10] = {true,  true, false, true, false,
                                           false, true, true,  true, false};
    return consonant[digit - u'0'];
}

bool letterEndsInConsonant(char16_t letter) {
    // 엘, 엠, 엔, 알: the letters whose Korean names end in a final consonant.
    switch (letter) {
    case u'L':
    case u'M':
    case u'N':
    case u'R':
        return true;
    default:
        return false;
    }
}

QString withParticle(const QString &word, const char16_t *afterConsonant,
                     const char16_t *afterVowel) {
    return word +
           QString::fromUtf16(KoreanParticle::endsInConsonant(word) ? afterConsonant : afterVowel);
}

}  // namespace

bool KoreanParticle::endsInConsonant(const QString &word) {
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty()) return false;
    const char16_t last = trimmed.back().unicode();
    if (last >= kFirstSyllable && last <= kLastSyllable) {
        return (last - kFirstSyllable) % kFinals != 0;
    }
    if (last >= u'0' && last <= u'9') return digitEndsInConsonant(last);
    if (last >= u'a' && last <= u'z') return letterEndsInConsonant(last - u'a' + u'A');
    if (last >= u'A' && last <= u'Z') return letterEndsInConsonant(last);
    return false;
}

QString KoreanParticle::topic(const QString &word) { return withParticle(word, u"은", u"는"); }

QString KoreanParticle::subject(const QString &word) { return withParticle(word, u"이", u"가"); }

QString KoreanParticle::object(const QString &word) { return withParticle(word, u"을", u"를"); }
