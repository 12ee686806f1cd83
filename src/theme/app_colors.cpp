/*
 * Holds the fixed list of colour presets, blends two of them for a transition, and remembers which
 * one the process is using. The list is built on first use and never altered afterwards, so
 * references into it stay valid while the program runs. The choice is kept as a position in that
 * list: makeCurrent turns an id into a position, and current turns the position back into a
 * preset. Blends are separate values that never enter the list.
 */
#include "theme/app_colors.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Takes 0xRRGGBB and sets the top byte to full alpha, so preset colours are opaque: 0x58A6FF
// becomes red 88, green 166, blue 255.
QColor c(unsigned rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

// From 10 to 21 at 0.5 the sum is 15.5 and the channel becomes 15. At t = 1 the result is exactly
// b, which lerp relies on to give the other colour unchanged.
int lerpChannel(int a, int b, double t) {
    // Channels blend linearly and are cut to a whole value, then kept in range.
    const double v = a + (b - a) * t;
    // The limit matters when t lies outside 0 to 1: from 200 to 250 at t = 2 the sum is 300, and
    // QColor would turn such a channel into an invalid colour.
    return std::clamp(static_cast<int>(v), 0, 255);
}

QColor lerpColor(const QColor &a, const QColor &b, double t) {
    return QColor(lerpChannel(a.red(), b.red(), t), lerpChannel(a.green(), b.green(), t),
                  lerpChannel(a.blue(), b.blue(), t), lerpChannel(a.alpha(), b.alpha(), t));
}

// Position in presets() of the preset in use; the starting 0 is "black". makeCurrent stores only
// positions found in the list or 0, so current can index without a bounds check. Being atomic, it
// can be read on one thread while another switches.
std::atomic<std::size_t> currentIndex{0};

}  // namespace

const std::vector<AppColors> &AppColors::presets() {
    // Entries are filled by position in the order the fields are declared: three strings,
    // brightness, then thirteen colours from background to textFaint. In "black", 0x0D1117 is the
    // background, 0x58A6FF the accent and 0x484F58 the faintest text. Two swapped colours still
    // compile. Position 0 is both the start value and the fallback of makeCurrent, so putting
    // another preset first changes both.
    static const std::vector<AppColors> list = {
        {QStringLiteral("black"), QStringLiteral("블랙"), QStringLiteral("기본 다크 화면"),
         ThemeBrightness::Dark, c(0x0D1117), c(0x161B22), c(0x1C2333), c(0x30363D), c(0x3D444D),
         c(0x58A6FF), c(0x1F3A5F), c(0x3FB950), c(0xD29922), c(0xF85149), c(0xE6EDF3), c(0x8B949E),
         c(0x484F58)},
        {QStringLiteral("white"), QStringLiteral("화이트"), QStringLiteral("밝은 라이트 화면"),
         ThemeBrightness::Light, c(0xF4F7FB), c(0xFFFFFF), c(0xEEF3F8), c(0xD6DEE8), c(0xC5CFDA),
         c(0x1D4ED8), c(0xDBEAFE), c(0x15803D), c(0xB45309), c(0xB91C1C), c(0x0F172A), c(0x475569),
         c(0x64748B)},
        {QStringLiteral("graphite"), QStringLiteral("그라파이트"),
         QStringLiteral("차분한 회색 다크"), ThemeBrightness::Dark, c(0x16181D), c(0x1F232B),
         c(0x272C36), c(0x343B48), c(0x465062), c(0x8AB4F8), c(0x233754), c(0x72C38F), c(0xE1B35A),
         c(0xF28B82), c(0xF1F5F9), c(0xA8B3C5), c(0x65748B)},
        {QStringLiteral("cream"), QStringLiteral("크림"), QStringLiteral("부드러운 베이지 톤"),
         ThemeBrightness::Light, c(0xFFF8EE), c(0xFFFDF8), c(0xF7EEDF), c(0xE6D8BE), c(0xD7C7AA),
         c(0xC56B2C), c(0xF4DFC6), c(0x557C55), c(0xB6862C), c(0xB45252), c(0x3D2C1E), c(0x6A5A49),
         c(0x8A7B6A)},
        {QStringLiteral("ocean"), QStringLiteral("오션"), QStringLiteral("짙은 블루 다크"),
         ThemeBrightness::Dark, c(0x0A1621), c(0x102231), c(0x153047), c(0x214969), c(0x2D6288),
         c(0x38BDF8), c(0x123A56), c(0x22C55E), c(0xF59E0B), c(0xFB7185), c(0xE0F2FE), c(0x8AB7D6),
         c(0x4D6B82)},
        {QStringLiteral("forest"), QStringLiteral("포레스트"), QStringLiteral("녹색 중심 라이트"),
         ThemeBrightness::Light, c(0xEEF6EF), c(0xFFFFFF), c(0xE2EFE4), c(0xC6D8CA), c(0xA8C3AE),
         c(0x1F7A4D), c(0xD2E8DB), c(0x0F8A5F), c(0xB7791F), c(0xB83232), c(0x173225), c(0x486556),
         c(0x6B7E73)},
        {QStringLiteral("rose"), QStringLiteral("로즈"), QStringLiteral("핑크 포인트 다크"),
         ThemeBrightness::Dark, c(0x1A1117), c(0x241822), c(0x31202D), c(0x4A2C3F), c(0x633C54),
         c(0xF472B6), c(0x5D2346), c(0x34D399), c(0xFBBF24), c(0xFB7185), c(0xFCE7F3), c(0xD8B4C8),
         c(0x8E6A7E)},
        {QStringLiteral("amber"), QStringLiteral("앰버"), QStringLiteral("골드 포인트 다크"),
         ThemeBrightness::Dark, c(0x18140D), c(0x221C12), c(0x2F2618), c(0x4C3A1F), c(0x66522E),
         c(0xF59E0B), c(0x5A3B08), c(0x84CC16), c(0xFACC15), c(0xF97316), c(0xFFF7E6), c(0xD1BA93),
         c(0x8D7758)},
        {QStringLiteral("mint"), QStringLiteral("민트"), QStringLiteral("산뜻한 민트 라이트"),
         ThemeBrightness::Light, c(0xF2FBF8), c(0xFFFFFF), c(0xE3F4EE), c(0xCAE0D6), c(0xAFCFC0),
         c(0x0F9D7A), c(0xCDEFE5), c(0x2F855A), c(0xD69E2E), c(0xC53030), c(0x123128), c(0x47645A),
         c(0x6A8379)},
        {QStringLiteral("cobalt"), QStringLiteral("코발트"), QStringLiteral("선명한 블루 라이트"),
         ThemeBrightness::Light, c(0xEDF4FF), c(0xFFFFFF), c(0xDFEAFE), c(0xC7D6F5), c(0xA8BEE8),
         c(0x315BCE), c(0xD8E2FB), c(0x0F766E), c(0xCA8A04), c(0xDC2626), c(0x172554), c(0x475569),
         c(0x64748B)},
        {QStringLiteral("nude"), QStringLiteral("누드"), QStringLiteral("살색 베이지 파스텔"),
         ThemeBrightness::Light, c(0xFFF6EE), c(0xFFFDFC), c(0xF9EBDD), c(0xE6D4C4), c(0xD8C1AE),
         c(0xD89A7B), c(0xF4D8C7), c(0x5E8F78), c(0xD9A441), c(0xC86A6A), c(0x4A3226), c(0x7A6458),
         c(0xA08B80)},
        {QStringLiteral("softpink"), QStringLiteral("소프트 핑크"),
         QStringLiteral("밝은 핑크 파스텔"), ThemeBrightness::Light, c(0xFFF1F7), c(0xFFFFFF),
         c(0xFFE3F0), c(0xF2C8DA), c(0xE5AFC9), c(0xF58BB7), c(0xFFD6E8), c(0x4DAA8A), c(0xE0A94B),
         c(0xD86A8A), c(0x4A2236), c(0x7E5970), c(0xA78598)},
        {QStringLiteral("blushpeach"), QStringLiteral("블러시 피치"),
         QStringLiteral("살구빛 핑크 라이트"), ThemeBrightness::Light, c(0xFFF5F3), c(0xFFFFFF),
         c(0xFFE7E1), c(0xF1D2C7), c(0xE4BCAE), c(0xF29C8F), c(0xFADBD4), c(0x5E9B8A), c(0xD8A25A),
         c(0xCC6F6F), c(0x4C2E2A), c(0x7D615C), c(0xA18A85)},
        {QStringLiteral("pastelyellow"), QStringLiteral("파스텔 옐로"),
         QStringLiteral("밝은 노랑 중심 라이트"), ThemeBrightness::Light, c(0xFFFCF0), c(0xFFFFFF),
         c(0xFFF5D9), c(0xEBDDAB), c(0xDFCB8B), c(0xE7BE4F), c(0xFAEEC1), c(0x6B9B6D), c(0xC98A1F),
         c(0xC96A54), c(0x463A19), c(0x726544), c(0x9B8D6C)},
        {QStringLiteral("buttercream"), QStringLiteral("버터 크림"),
         QStringLiteral("부드러운 버터 베이지"), ThemeBrightness::Light, c(0xFFF9E8), c(0xFFFDFB),
         c(0xF9EFD0), c(0xE7D7A8), c(0xDBC98A), c(0xD7B35A), c(0xF4E5B8), c(0x7C9460), c(0xC38A29),
         c(0xB96A5C), c(0x44371E), c(0x6E6247), c(0x96896D)},
        {QStringLiteral("lilac"), QStringLiteral("라일락"), QStringLiteral("연보라 파스텔 라이트"),
         ThemeBrightness::Light, c(0xF8F2FF), c(0xFFFFFF), c(0xEFE3FF), c(0xD9C8F1), c(0xC9B0E7),
         c(0xB38AE6), c(0xE8D7FB), c(0x6C9A9A), c(0xD1A64A), c(0xC9799B), c(0x342A4B), c(0x63557C),
         c(0x887AA3)},
        {QStringLiteral("babyblue"), QStringLiteral("베이비 블루"),
         QStringLiteral("하늘빛 파스텔 라이트"), ThemeBrightness::Light, c(0xF1F8FF), c(0xFFFFFF),
         c(0xDFEFFF), c(0xC7DBF2), c(0xAECBEA), c(0x79B7F6), c(0xD5EAFF), c(0x4B9FA2), c(0xD6A540),
         c(0xD97878), c(0x1F3552), c(0x506A86), c(0x778CA3)},
        {QStringLiteral("powdermint"), QStringLiteral("파우더 민트"),
         QStringLiteral("청량한 민트 파스텔"), ThemeBrightness::Light, c(0xF1FCF8), c(0xFFFFFF),
         c(0xDBF2E9), c(0xC6E2D7), c(0xAAD3C5), c(0x6CC8AE), c(0xD5F3EA), c(0x2F8D75), c(0xC9A53E),
         c(0xC86E70), c(0x173A32), c(0x4C6E64), c(0x739087)},
        {QStringLiteral("apricot"), QStringLiteral("애프리콧"),
         QStringLiteral("복숭아빛 오렌지 파스텔"), ThemeBrightness::Light, c(0xFFF6F0), c(0xFFFFFF),
         c(0xFFE7D9), c(0xF2D0BA), c(0xE4B89D), c(0xF2A979), c(0xFCDCC7), c(0x5E9A84), c(0xD79B3F),
         c(0xD56F62), c(0x492F22), c(0x77604F), c(0x9B8576)},
        {QStringLiteral("rosebeige"), QStringLiteral("로즈 베이지"),
         QStringLiteral("로즈와 살구가 섞인 누드 톤"), ThemeBrightness::Light, c(0xFCF4F2),
         c(0xFFFFFF), c(0xF4E3DE), c(0xE3CFC8), c(0xD4B8AF), c(0xD99A9F), c(0xF2D7DA), c(0x5F8D82),
         c(0xCA9A46), c(0xC16771), c(0x43302F), c(0x6F5858), c(0x93807D)},
        {QStringLiteral("cottoncandy"), QStringLiteral("코튼 캔디"),
         QStringLiteral("핑크와 라일락이 섞인 파스텔"), ThemeBrightness::Light, c(0xFFF4FE),
         c(0xFFFFFF), c(0xF9E3FA), c(0xEBCBE8), c(0xDDB1D9), c(0xE39AD9), c(0xF6D8F2), c(0x64A69A),
         c(0xD6A151), c(0xD26F97), c(0x432C43), c(0x705A72), c(0x97839B)},
        {QStringLiteral("tarune"), QStringLiteral("raro"),
         QStringLiteral("크라프트 종이의 담백한 raro 톤"), ThemeBrightness::Light, c(0xF6F3EC),
         c(0xFDFBF6), c(0xEDE7DA), c(0xDCD4C4), c(0xC6BCA8), c(0x8A6E4B), c(0xE7DCC8), c(0x6B7F5B),
         c(0xB98C3E), c(0xA85A4A), c(0x3B372F), c(0x6B655A), c(0x938C7E)},
        {QStringLiteral("velmit"), QStringLiteral("벨밋"),
         QStringLiteral("벨밋 시스템 컬러의 깔끔한 화이트"), ThemeBrightness::Light, c(0xF5F5F7),
         c(0xFFFFFF), c(0xEDEDF0), c(0xD2D2D7), c(0xBCBCC2), c(0x0071E3), c(0xD8EAFB), c(0x248A3D),
         c(0xB25000), c(0xD70015), c(0x1D1D1F), c(0x515154), c(0x86868B)},
        {QStringLiteral("hotpink"), QStringLiteral("핫핑크"),
         QStringLiteral("선명한 핫핑크 포인트 다크"), ThemeBrightness::Dark, c(0x16090F),
         c(0x211018), c(0x2E1622), c(0x4A2333), c(0x632F44), c(0xFF2D8D), c(0x5C1338), c(0x3ED6A0),
         c(0xFFB020), c(0xFF5C7A), c(0xFCEAF2), c(0xC79BAF), c(0x8C6478)},
        {QStringLiteral("tarunevelmitpink"), QStringLiteral("타루네 벨밋 핑크"),
         QStringLiteral("raro의 종이빛에 벨밋 화이트와 소프트 핑크를 섞은 톤"),
         ThemeBrightness::Light, c(0xF7F3F0), c(0xFFFFFF), c(0xF1E9E6), c(0xE0D6D1), c(0xC9BAB4),
         c(0xC97D9B), c(0xF7E2EA), c(0x6E8F6B), c(0xB98C3E), c(0xC65F6B), c(0x33302D), c(0x6B635E),
         c(0x9B928C)},
    };
    return list;
}

// From "black" to "white" at 0.25 the background goes from 0x0D1117 to 0x464A50: red is 13 + 231 *
// 0.25 = 70.75, cut to 70. The names and brightness are still those of "black".
AppColors AppColors::lerp(const AppColors &other, double t) const {
    // A position that is not a number counts as past the half-way mark and blends nothing.
    const bool nan = std::isnan(t);
    // Without this substitute a NaN would reach the cast to int in lerpChannel, where the
    // conversion is undefined. With 1.0 the colours come out as those of `other`, matching the
    // names picked below.
    const double u = nan ? 1.0 : t;
    // The copy supplies what cannot be blended: at 0.49 it comes from this preset, at exactly 0.5
    // from `other`. The id is therefore that of one end, and passing a blend to makeCurrent
    // selects by that id, not the blended colours.
    AppColors out = (!nan && t < 0.5) ? *this : other;
    // Every colour field has its own line here. One added to AppColors without a line would still
    // compile, but would jump at the half-way mark together with the names.
    out.background = lerpColor(background, other.background, u);
    out.surface = lerpColor(surface, other.surface, u);
    out.surfaceMuted = lerpColor(surfaceMuted, other.surfaceMuted, u);
    out.border = lerpColor(border, other.border, u);
    out.borderStrong = lerpColor(borderStrong, other.borderStrong, u);
    out.accent = lerpColor(accent, other.accent, u);
    out.accentSoft = lerpColor(accentSoft, other.accentSoft, u);
    out.success = lerpColor(success, other.success, u);
    out.warning = lerpColor(warning, other.warning, u);
    out.danger = lerpColor(danger, other.danger, u);
    out.text = lerpColor(text, other.text, u);
    out.textMuted = lerpColor(textMuted, other.textMuted, u);
    out.textFaint = lerpColor(textFaint, other.textFaint, u);
    return out;
}

// Hands out the list's own entry, not a copy. A caller that keeps the reference goes on seeing the
// old preset after a switch and must call again to get the new one.
const AppColors &AppColors::current() { return presets()[currentIndex.load()]; }

// Reads only the id of the argument, so colours changed by the caller are ignored. Nothing is
// repainted from here; the call just moves the index.
void AppColors::makeCurrent(const AppColors &preset) {
    const auto &list = presets();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == preset.id) {
            currentIndex.store(i);
            return;
        }
    }
    // An id that matches no preset selects "black" instead of keeping the previous choice. The
    // return above stops a successful match from being overwritten here.
    currentIndex.store(0);
}
