#pragma once
// The texts of the notice screen, the licence viewer and the warranty page.
// In the two licence lists every double quote is stored as "%".
#include <array>
#include <string_view>

inline constexpr int notice_line_count = 6;
inline constexpr int licence_line_count = 198;
inline constexpr int warranty_line_count = 21;
inline constexpr char16_t stored_quote = u'%';

// Name, version and rights; the authors; then the notice that the game is free
// software without warranty, with the keys that show the terms.
inline constexpr std::array<std::u16string_view, notice_line_count> title_notice_lines = {
    u"ZARVO ZUZIZE - BETA 0.73, Copyright (C) 2026",
    u"The Zarvo Zuzize developers",
    u"",
    u"ZARVO ZUZIZE comes with ABSOLUTELY NO WARRANTY; for details press 'W'.",
    u"This is free software, and you are welcome to redistribute it",
    u"under certain conditions; press 'C' for details.",
};

extern const std::array<std::u16string_view, licence_line_count> licence_text_lines;
extern const std::array<std::u16string_view, warranty_line_count> warranty_text_lines;
