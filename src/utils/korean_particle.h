#pragma once

#include <QString>

// The particle that follows a word in a Korean sentence, chosen by how the word's last
// character is read aloud: a Hangul syllable by its final consonant, a digit or a Latin letter
// by its Korean reading ("E001" reads 이공공일, so 은; "HQ" reads 에이치큐, so 는). A word that
// ends in anything else takes the form after a vowel.
class KoreanParticle {
public:
    KoreanParticle() = delete;

    // True when the word's last sound is a consonant (받침).
    static bool endsInConsonant(const QString &word);

    // The word and its particle: "E001은", "HQ는".
    static QString topic(const QString &word);
    // "사번이", "부서 코드가".
    static QString subject(const QString &word);
    // "사번을", "부서 코드를".
    static QString object(const QString &word);
};
