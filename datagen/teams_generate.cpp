// The team data of the game folder: the team tables of both languages, the
// flags table and every team file.
#include <algorithm>
#include <cstdio>

#include "datagen/flags.h"
#include "datagen/generators.h"
#include "datagen/teams.h"
#include "datagen/teams_generated.h"
#include "datagen/teams_naming.h"

namespace datagen {

namespace {

constexpr int languages = 2;  // 0 English, 1 Italian
// Counted in 16-bit units of the name alone; the code and the space before it come on top.
constexpr size_t table_name_units = 18;

std::u16string widen(const std::string& latin1)
{
    std::u16string out;
    // Through unsigned char, because a signed char would turn é (0xE9) into 0xFFE9. Latin-1 codes
    // equal the first 256 of Unicode, so no table is needed.
    for (unsigned char c : latin1)
        out += char16_t(c);
    return out;
}

std::u16string table_entry(std::string_view code, std::string_view name_utf8)
{
    const std::string name = to_latin1(name_utf8);
    // Measured after the conversion, when each letter is one byte: 18 letters pass, 19 throw.
    if (name.size() > table_name_units)
        throw std::runtime_error("team-table name too long: " + name);
    return widen(lower_ascii(code) + " " + name);
}

// Groups 0..5 list the nations of each club area that have a club file,
// group 6 the confederations' national-team files; an eighth group line
// ends the table.
std::vector<std::u16string> team_table(int language)
{
    auto name_of = [language](const Nation& n) { return language == 0 ? n.name_en : n.name_it; };
    std::vector<std::u16string> lines;
    for (int area = 0; area < confed_count; ++area) {
        const Confederation& c = confederation(Confed(area));
        lines.push_back(u">" + widen(to_latin1(language == 0 ? c.name_en : c.name_it)));
        std::vector<const Nation*> members;
        // A league whose nation isn't found is left out here, whereas make_club_file throws for
        // it.
        for (const ClubLeague& l : club_leagues())
            if (const Nation* n = find_nation(l.code); n && n->confed == Confed(area))
                members.push_back(n);
        // Sorted by the English name for both languages, so that a nation has the same place in
        // either table.
        std::sort(members.begin(), members.end(),
                  [](const Nation* a, const Nation* b) { return a->name_en < b->name_en; });
        for (const Nation* n : members)
            lines.push_back(table_entry(n->code, name_of(*n)));
    }
    lines.push_back(language == 0 ? u">National teams" : u">Nazionali");
    for (const Confederation& c : confederations())
        lines.push_back(table_entry(c.file, language == 0 ? c.name_en : c.name_it));
    lines.push_back(u">");
    return lines;
}

// Ends every line, the last included, with CR and LF and copies the other bytes unchanged.
std::vector<uint8_t> text_bytes(const std::vector<std::string>& lines)
{
    std::vector<uint8_t> bytes;
    for (const std::string& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

}  // namespace

void generate_team_data(const path& game_dir)
{
    for (int language = 0; language < languages; ++language)
        write_text16(game_dir / "data" / "tables" / ("team_tab." + std::to_string(language)),
                     team_table(language));
    write_text8(game_dir / "images" / "flags_t.txt", flag_table_codes());

    // All the teams are made before the first team file is written, so an exception while making
    // them leaves the team files as they were, though the tables and flags are already out.
    std::vector<TeamFile> files = make_club_files();
    for (int c = 0; c < confed_count; ++c)
        files.push_back(make_national_file(Confed(c)));
    files.push_back(make_custom_file());

    // Team files go through this record, which can answer that it kept a player's edit. The tables
    // and the flags above are written directly, without that check.
    GeneratedFiles record(game_dir / "data" / ".generated");
    for (const TeamFile& f : files) {
        const std::string name = "team_" + f.code + ".zvt";
        if (record.write(name, text_bytes(team_file_lines(f.teams))) == GeneratedFiles::Outcome::kept_edit)
            std::printf("datagen: kept data/%s, edited since it was generated\n", name.c_str());
    }
}

}  // namespace datagen
