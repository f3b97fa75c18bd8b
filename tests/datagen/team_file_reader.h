// A small reader of the game's team files, team tables and flags table,
// written from the file formats alone, to check what the generator wrote.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace team_files {

// Decodes team files into Team records and team tables into Table records, by fixed character
// positions. For a team file, the raw bytes go into Reader, whose teams() moves one cursor forward
// through line(), then cuts each line with cols, strips it with trim and converts it with to_int.
// Missing or malformed fields come out as 0 or empty strings and raise no error, so a caller has
// to compare the values itself. The cursor is never rewound, so a second teams() call on the same
// Reader returns nothing. read_table works apart from Reader, on 16-bit units.
inline std::string read_bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Integer rule of the team files: blanks skipped, an optional sign, digits.
inline int to_int(const std::string& s)
{
    // Conversion stops at the first character that is not a digit: "  -12x" gives -12, while an
    // empty string or a lone sign gives 0.
    size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    int sign = 1;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        sign = s[i++] == '-' ? -1 : 1;
    int v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        v = v * 10 + (s[i++] - '0');
    return sign * v;
}

// Columns a..b (from 1) of a line; what lies past its end is empty.
inline std::string cols(const std::string& line, size_t a, size_t b)
{
    // Without this test, substr would throw once a - 1 passes the end. A line that ends inside the
    // range gives what it has: columns 4..9 of "abcde" are "de".
    if (line.size() < a)
        return {};
    return line.substr(a - 1, b - a + 1);
}

inline std::string trim(const std::string& s)
{
    size_t a = 0, b = s.size();
    // The cast matters where char is signed: bytes from 128 up would be negative there and be
    // stripped as blanks.
    while (a < b && static_cast<unsigned char>(s[a]) <= 32)
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= 32)
        --b;
    return s.substr(a, b - a);
}

struct Kit {
    int type, first, second, shorts, socks;
};

struct Player {
    std::string raw;  // the line as it stands
    int number, role, hair_code, hair_color, skin, price;
    std::string name, surname, nationality;
    int skills[7];
};

struct Team {
    std::string header;
    int number;
    std::vector<std::string> lines;  // lines 2..21 of the block
    std::string country, name, coach, city, stadium;
    int tactics, division;
    std::vector<std::string> kit_rows;
    // Blank rows are left out, so an index here need not match the one in kit_rows.
    std::vector<Kit> kits;
    std::vector<Player> players;
};

// Reads a team file the way the game scans it: every '#' byte opens a block
// whose lines are identified by position; the squad ends at an empty line.
class Reader {
public:
    explicit Reader(std::string bytes) : s_(std::move(bytes)) {}

    std::vector<Team> teams()
    {
        std::vector<Team> out;
        while (pos_ < s_.size()) {
            if (s_[pos_++] != '#')
                continue;
            Team t;
            // The scan has already consumed the '#'; putting it back keeps the column numbers
            // counted from the true start of the line.
            t.header = "#" + line();
            t.number = to_int(cols(t.header, 11, 13));
            // Past the end of the data line() returns empty strings, so all 20 entries exist even
            // in a cut-off block and the fixed indexes below stay valid.
            for (int i = 0; i < 20; ++i)
                t.lines.push_back(line());
            t.country = cols(t.lines[0], 11, 13);
            // The text runs from column 11 to the end of the line. The start is clamped because
            // substr throws when it lies beyond the size.
            t.name = trim(t.lines[1].substr(std::min<size_t>(10, t.lines[1].size())));
            t.tactics = to_int(trim(cols(t.lines[2], 11, 12)));
            t.division = to_int(trim(cols(t.lines[3], 11, 12)));
            t.coach = trim(t.lines[4].substr(std::min<size_t>(10, t.lines[4].size())));
            t.city = trim(t.lines[6].substr(std::min<size_t>(10, t.lines[6].size())));
            t.stadium = trim(t.lines[7].substr(std::min<size_t>(10, t.lines[7].size())));
            for (int k = 11; k < 16; ++k) {
                const std::string& row = t.lines[size_t(k)];
                t.kit_rows.push_back(row);
                if (trim(cols(row, 11, 24)).empty())
                    continue;
                // The first range spans the later columns too, but to_int stops at the first blank
                // after the leading number, so only that number becomes the type.
                t.kits.push_back({to_int(trim(cols(row, 11, 24))), to_int(trim(cols(row, 18, 19))),
                                  to_int(trim(cols(row, 25, 26))), to_int(trim(cols(row, 32, 33))),
                                  to_int(trim(cols(row, 39, 40)))});
            }
            // The end of the data also reads as an empty line, which ends the loop for a squad
            // without a closing one. A line holding only spaces does not end it.
            for (std::string l = line(); !l.empty(); l = line()) {
                Player p{};
                p.raw = l;
                p.number = to_int(trim(cols(l, 11, 13)));
                p.name = trim(cols(l, 19, 32));
                p.surname = trim(cols(l, 33, 46));
                p.nationality = trim(cols(l, 47, 49));
                p.role = to_int(trim(cols(l, 53, 54)));
                p.hair_code = to_int(trim(cols(l, 59, 61)));
                p.hair_color = to_int(trim(cols(l, 65, 66)));
                p.skin = to_int(trim(cols(l, 71, 72)));
                p.price = to_int(trim(cols(l, 77, 78)));
                for (int k = 0; k < 7; ++k) {
                    // Cells are two columns wide and four apart: 83-84 for the first skill,
                    // 107-108 for the seventh. A '*' after the digit adds 8, so "7*" is 15 and "7
                    // " is 7.
                    const std::string cell = cols(l, size_t(83 + 4 * k), size_t(84 + 4 * k));
                    p.skills[k] = to_int(cell.substr(0, 1)) + (cell.size() > 1 && cell[1] == '*' ? 8 : 0);
                }
                t.players.push_back(p);
            }
            out.push_back(std::move(t));
        }
        return out;
    }

private:
    // Up to LF, a NUL byte or the end; every CR dropped.
    std::string line()
    {
        std::string out;
        while (pos_ < s_.size()) {
            const char c = s_[pos_++];
            // The terminator is consumed, so the next call starts on the following line.
            if (c == '\n' || c == '\0')
                break;
            if (c != '\r')
                out += c;
        }
        return out;
    }

    std::string s_;
    size_t pos_ = 0;
};

// One entry of a team table: its code, its name and its group.
struct TableEntry {
    std::string code;
    std::u16string name;
    int group;
};

struct Table {
    bool bom = false;
    bool bare_lf_blank = false;
    int group_lines = 0;
    std::vector<TableEntry> entries;
    std::vector<std::u16string> group_comments;
};

inline Table read_table(const std::filesystem::path& file)
{
    const std::string b = read_bytes(file);
    Table t;
    // Only recorded: decoding starts at the third byte whether or not the mark is there.
    t.bom = b.size() >= 2 && uint8_t(b[0]) == 0xFF && uint8_t(b[1]) == 0xFE;
    std::u16string units;
    // Low byte first, so 41 00 becomes 0x0041; an odd last byte is dropped.
    for (size_t i = 2; i + 1 < b.size(); i += 2)
        units += char16_t(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8));
    size_t i = 0;
    // Entries ahead of the first '>' line keep group -1.
    int group = -1;
    auto rest = [&] {
        std::u16string r;
        while (i < units.size() && units[i] != u'\n')
            r += units[i++];
        ++i;
        if (!r.empty() && r.back() == u'\r')
            r.pop_back();
        return r;
    };
    while (i < units.size()) {
        const char16_t c = units[i++];
        if (c == u'>') {
            ++t.group_lines;
            // The first '>' makes the group 0, so groups run 0..6 and an eighth '>' ends the
            // reading. That one is counted in group_lines but leaves no comment.
            if (++group == 7)
                break;
            t.group_comments.push_back(rest());
        } else if (c == u'\r') {
            // A CR at the start of a line is a blank line; this steps over the LF after it.
            ++i;
        } else if (c == u'\n') {
            // Reached only when a line starts with LF, since rest() consumes the LF of the lines
            // it reads.
            t.bare_lf_blank = true;
        } else {
            TableEntry e;
            // i is already one past the first unit of the code, hence i - 1.
            for (size_t k = 0; k < 3 && i - 1 + k < units.size(); ++k)
                e.code += char(units[i - 1 + k]);
            i += 3;  // the two more code units and the separator
            // rest() reads the whole line, so the cursor lands on the next one however long the
            // name is. The cut to 18 units comes before trimming, so leading blanks use up part of
            // it.
            std::u16string name = rest().substr(0, 18);
            while (!name.empty() && name.back() <= 32)
                name.pop_back();
            while (!name.empty() && name.front() <= 32)
                name.erase(name.begin());
            e.name = name;
            e.group = group;
            t.entries.push_back(e);
        }
    }
    return t;
}

}  // namespace team_files
