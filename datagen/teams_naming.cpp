/*
 * Turns naming patterns into Latin-1 names for clubs and grounds, and maps cultures to naming
 * styles. Patterns are converted from UTF-8 before the city goes in, because the city is Latin-1
 * already. All random picks come from the caller's Rng, so one pick more or less here changes
 * whatever the caller draws next. The set of used grounds also belongs to the caller and holds
 * folded names, which makes grounds distinct across the calls that share it.
 */
#include <stdexcept>
#include <vector>

#include "datagen/teams.h"
#include "datagen/teams_naming.h"

namespace datagen {

namespace {

constexpr int first_founding_year = 1885;
constexpr int last_founding_year = 1935;
constexpr int stadium_attempts = 200;
// For the few cities whose grounds the style's own patterns cannot name.
constexpr std::string_view fallback_grounds[] = {"{C} Stadium", "{C} Arena", "{C} Park",
                                                 "Arena {C}", "Stadium {C}"};

// The search resumes behind the inserted value, so a value that contains the key is not expanded
// again. The key must not be empty: an empty key matches everywhere and the loop would not end.
std::string replace_all(std::string text, std::string_view key, std::string_view value)
{
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
    return text;
}

}  // namespace

std::string fill_pattern(Rng& rng, std::string_view pattern_utf8, std::string_view city_latin1)
{
    std::string name = to_latin1(pattern_utf8);
    // Patterns without "{Y}" draw no year and leave the generator untouched. A pattern with
    // several gets the same year in each.
    if (name.find("{Y}") != std::string::npos)
        name = replace_all(name, "{Y}", std::to_string(rng.range(first_founding_year, last_founding_year)));
    return replace_all(name, "{}", city_latin1);
}

std::string stadium_name(Rng& rng, ClubStyle style, const Nation& nation,
                         std::string_view city_latin1, std::set<std::string>& used,
                         bool after_people)
{
    std::vector<std::string_view> patterns;
    // At least one pattern must survive this filter, since picking from an empty list calls
    // range(0, -1), whose span is zero and is used as a divisor.
    for (std::string_view p : stadium_patterns(style))
        if (after_people || p.find("{S}") == std::string_view::npos)
            patterns.push_back(p);
    const auto words = stadium_words(style);
    const NamePool& pool = name_pool(nation.culture);
    for (int attempt = 0; attempt < stadium_attempts; ++attempt) {
        std::string name = to_latin1(rng.pick(std::span<const std::string_view>(patterns)));
        // Word and surname are drawn even if the pattern uses neither, so each attempt makes the
        // same three picks.
        name = replace_all(name, "{W}", to_latin1(rng.pick(words)));
        name = replace_all(name, "{S}", to_latin1(rng.pick(pool.last)));
        name = replace_all(name, "{C}", city_latin1);
        if (name.size() > size_t(max_stadium_length) || is_real_club_name(name))
            continue;
        // insert both tests and reserves the name; names that fold alike count as one.
        if (used.insert(fold_for_compare(name)).second)
            return name;
    }
    // Tried in fixed order without random draws. With a limit of 15, "Zaragoza Stadium" (16) is
    // too long, but "Zaragoza Arena" (14) fits.
    for (std::string_view pattern : fallback_grounds) {
        const std::string name = replace_all(std::string(pattern), "{C}", city_latin1);
        if (name.size() <= size_t(max_stadium_length) && !is_real_club_name(name) &&
            used.insert(fold_for_compare(name)).second)
            return name;
    }
    throw std::runtime_error("no ground name for " + std::string(city_latin1));
}

ClubStyle style_of(Culture culture)
{
    using C = Culture;
    switch (culture) {
    case C::italian:
    case C::maltese:
        return ClubStyle::italian;
    case C::spanish:
    case C::hispanic:
    case C::filipino:
        return ClubStyle::spanish;
    case C::portuguese:
    case C::brazilian:
    case C::lusophone:
        return ClubStyle::portuguese;
    case C::french:
    case C::franco_african:
    case C::haitian:
        return ClubStyle::french;
    case C::german:
        return ClubStyle::german;
    case C::dutch:
        return ClubStyle::dutch;
    case C::norwegian:
    case C::swedish:
    case C::danish:
    case C::icelandic:
    case C::finnish:
        return ClubStyle::swedish;
    case C::albanian:
    case C::georgian:
    case C::armenian:
    case C::turkic:
    case C::israeli:
    case C::estonian:
    case C::latvian:
    case C::lithuanian:
    case C::polish:
    case C::czech:
    case C::hungarian:
    case C::romanian:
    case C::bulgarian:
    case C::yugoslav:
    case C::russian:
    case C::ukrainian:
        return ClubStyle::polish;
    case C::greek:
        return ClubStyle::greek;
    case C::turkish:
        return ClubStyle::turkish;
    case C::maghrebi:
        return ClubStyle::maghrebi;
    case C::arabic:
    case C::persian:
    case C::horn:
        return ClubStyle::arabic;
    case C::japanese:
    case C::korean:
    case C::chinese:
    case C::vietnamese:
    case C::thai:
    case C::malay:
    case C::south_asian:
        return ClubStyle::japanese;
    // A culture added to the enum lands here without a compiler warning.
    default:
        return ClubStyle::english;
    }
}

std::string lower_ascii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

std::string league_file_code(const ClubLeague& league) { return lower_ascii(league.code); }

}  // namespace datagen
