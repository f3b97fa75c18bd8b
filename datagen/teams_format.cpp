// Team files laid out exactly as the game's own writer lays out a team it
// saves, so that a file the player edits in the game changes only where he
// changed something.
#include <string>

#include "datagen/teams.h"

namespace datagen {

namespace {

// Shows the column widths: 10 for the label, then 7 for each value, matching kit_labels and
// kit_field. Change them together.
constexpr std::string_view kits_header = "KITS______Type___First__Second_Shorts_Socks";
// The widths are 10 for the counter, 8 for the number, 14 for each name, 6 for each field from Nat
// to Price and 4 for each skill; player_line must keep to them.
constexpr std::string_view players_header =
    "PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_PA__SH__HE__TA__BC__SP__FI";
constexpr std::string_view kit_labels[max_kits] = {"Home      ", "Away      ", "Third     ",
                                                   "Change1   ", "Change2   "};
constexpr std::string_view goalie_rows[] = {"Goalie1   0      0      0      0      0",
                                            "Goalie2   0      0      0      0      0"};
constexpr int kit_field = 7;

// Left-aligned in a field of n characters, cut when longer.
std::string pad(std::string_view text, size_t n)
{
    // Counts bytes, so columns line up only for text with one byte per letter, as in Latin-1.
    // "ITA" in a field of 6 gets three spaces.
    std::string out(text.substr(0, n));
    out.resize(n, ' ');
    return out;
}

std::string pad(int value, size_t n) { return pad(std::to_string(value), n); }

// The header's team number sits in columns 11 to 13; the nine characters
// before it are free text.
std::string header_line(int number)
{
    // The number may have three digits at most, since 3 - digits.size() is unsigned and would wrap
    // around. 7 becomes "007".
    std::string digits = std::to_string(number);
    return "#Team    :" + std::string(3 - digits.size(), '0') + digits;
}

std::string kit_row(size_t index, const std::vector<Kit>& kits)
{
    // A kit the team doesn't have keeps its label but gets no values.
    std::string row(kit_labels[index]);
    if (index < kits.size()) {
        const Kit& k = kits[index];
        for (int v : {k.type, k.first, k.second, k.shorts, k.socks})
            row += pad(v, kit_field);
    }
    return row;
}

std::string skill_cell(int value)
{
    // The level sits in the low bits, with max_level as the mask, and star is a separate bit. Both
    // endings have three characters: level 5 gives "5*  " with the star and "5   " without.
    std::string cell = std::to_string(value & max_level);
    cell += (value & star) ? "*  " : "   ";
    return cell;
}

std::string player_line(size_t n, const Player& p)
{
    // Two digits, a colon and seven spaces fill the first 10 columns; player 3 starts with "03:".
    std::string counter = std::to_string(n % 100);
    if (counter.size() < 2)
        counter.insert(0, "0");
    std::string line = counter + ":" + std::string(7, ' ');
    line += pad(p.number, 8);
    line += pad(p.name, max_name_length);
    line += pad(p.surname, max_name_length);
    line += pad(p.nationality, 6);
    line += pad(p.role, 6);
    line += pad(p.hair_code, 6);
    line += pad(p.hair_color, 6);
    line += pad(p.skin, 6);
    line += pad(p.price, 6);
    // A goalkeeper's skills are written as 0 without a star, whatever the player holds.
    for (int skill : p.skills)
        line += skill_cell(p.role == goalkeeper ? 0 : skill);
    return line;
}

}  // namespace

std::vector<std::string> team_file_lines(const std::vector<Team>& teams)
{
    std::vector<std::string> lines;
    for (const Team& t : teams) {
        lines.push_back(header_line(t.number));
        lines.push_back("Country  :" + t.country);
        lines.push_back("Name     :" + t.name);
        lines.push_back("Tactics  :" + std::to_string(t.tactics));
        lines.push_back("Division :" + std::to_string(t.division));
        lines.push_back("CoachName:" + t.coach);
        lines.push_back("CoachType:0");
        lines.push_back("City     :" + t.city);
        lines.push_back("Stadium  :" + t.stadium);
        lines.push_back("StadiumID:0");
        lines.emplace_back();
        lines.emplace_back(kits_header);
        // Runs over max_kits rather than the team's own kits, so each team has the same number of
        // rows.
        for (size_t k = 0; k < max_kits; ++k)
            lines.push_back(kit_row(k, t.kits));
        lines.insert(lines.end(), std::begin(goalie_rows), std::end(goalie_rows));
        lines.emplace_back();
        lines.emplace_back(players_header);
        for (size_t i = 0; i < t.players.size(); ++i)
            lines.push_back(player_line(i + 1, t.players[i]));
        lines.emplace_back();
        lines.emplace_back();
    }
    return lines;
}

}  // namespace datagen
