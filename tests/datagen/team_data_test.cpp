// The generated team data, read back as the game reads it: team files,
// team tables and flags table, and the rule that keeps files the player
// edited in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include <unistd.h>

#include "datagen/teams_generated.h"
#include "team_file_reader.h"

namespace fs = std::filesystem;
using namespace team_files;

namespace {

const fs::path game_dir = ZS_GAME_DIR;
// Built from game_dir, so it has to stay below it: objects at this level are initialised in the
// order they are defined.
const fs::path data_dir = game_dir / "data";

const std::set<std::string> confederation_codes = {"UEF", "CNC", "CNM", "CAF", "AFC", "OFC"};
const std::set<int> hair_codes = {101, 102, 201, 301, 302, 303, 401, 402, 403, 501, 502,
                                  503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513,
                                  514, 515, 516, 601, 602, 603, 604, 605, 606, 701, 702,
                                  703, 801, 802, 803, 804, 805, 806, 807, 808};
constexpr size_t editor_flag_positions = 204;  // the squad editor steps 0..203
constexpr int team_list_room = 51;              // teams a list screen shows clear

// Characters the game's editors accept in names.
bool editor_text(const std::string& s)
{
    // The unsigned type matters: with a signed char the accented letters from 192 up would be
    // negative and fail the last test. Bytes 128 to 191 are refused. An empty string passes, so
    // callers that need a name check for that themselves.
    for (unsigned char c : s)
        if (!(c == ' ' || c == '\'' || c == '-' || c == '.' || (c >= '0' && c <= '9') ||
              (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 192))
            return false;
    return true;
}

// Reads records of five bytes and keeps the first three, so 1020 bytes give 204 codes. An
// incomplete record at the end is dropped here; the flags test checks the file's length and line
// ends itself.
std::vector<std::string> flag_codes()
{
    const std::string b = read_bytes(game_dir / "images" / "flags_t.txt");
    std::vector<std::string> out;
    for (size_t i = 0; i + 5 <= b.size(); i += 5)
        out.push_back(b.substr(i, 3));
    return out;
}

// Keys each file by the three characters after "team_", so team_cus.zvt is found under "cus". The
// map also gives the tests a fixed order, which the directory listing does not promise.
std::map<std::string, std::vector<Team>> all_team_files()
{
    std::map<std::string, std::vector<Team>> out;
    for (const auto& e : fs::directory_iterator(data_dir)) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 can match only at the start, which makes it a prefix test. The
        // extension test leaves out names such as team_bbb.zvt.tmp.
        if (name.rfind("team_", 0) == 0 && e.path().extension() == ".zvt")
            out[name.substr(5, 3)] = Reader(read_bytes(e.path())).teams();
    }
    return out;
}

class TeamData : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the data is parsed a single time and shared
    // through the static members. The tests must only read them, or one test's result would depend
    // on another's.
    static void SetUpTestSuite()
    {
        files = all_team_files();
        flags = flag_codes();
        tables[0] = read_table(data_dir / "tables" / "team_tab.0");
        tables[1] = read_table(data_dir / "tables" / "team_tab.1");
    }
    static inline std::map<std::string, std::vector<Team>> files;
    static inline std::vector<std::string> flags;
    static inline Table tables[2];
};

TEST_F(TeamData, EveryLineOfEveryTeamFileIsLaidOutAsTheGameWritesIt)
{
    ASSERT_FALSE(files.empty());
    for (const auto& [code, teams] : files) {
        const std::string bytes = read_bytes(data_dir / ("team_" + code + ".zvt"));
        SCOPED_TRACE("team_" + code);
        EXPECT_EQ(size_t(std::count(bytes.begin(), bytes.end(), '#')), teams.size())
            << "a '#' outside a header would open a block";
        // Compares totals only, so a lone line feed shows up as a difference; the order within a
        // pair is spelled out just for the last four bytes, below.
        EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
        EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n") << "the writer ends a block with two empty lines";
        for (const Team& t : teams) {
            SCOPED_TRACE(t.name);
            const char* labels[] = {"Country  :", "Name     :", "Tactics  :", "Division :", "CoachName:",
                                    "CoachType:", "City     :", "Stadium  :", "StadiumID:"};
            for (int i = 0; i < 9; ++i)
                EXPECT_EQ(t.lines[size_t(i)].substr(0, 10), labels[i]);
            EXPECT_EQ(t.lines[5], "CoachType:0");
            EXPECT_EQ(t.lines[8], "StadiumID:0");
            EXPECT_EQ(t.lines[9], "");
            EXPECT_EQ(t.lines[10], "KITS______Type___First__Second_Shorts_Socks");
            EXPECT_EQ(t.lines[16], "Goalie1   0      0      0      0      0");
            EXPECT_EQ(t.lines[17], "Goalie2   0      0      0      0      0");
            EXPECT_EQ(t.lines[18], "");
            EXPECT_EQ(t.lines[19], "PLAYERS___Number__Name__________Surname_______Nat___Role__HType_HCol__Skin__Price_PA__SH__HE__TA__BC__SP__FI");
            const char* kit_labels[] = {"Home      ", "Away      ", "Third     ", "Change1   ", "Change2   "};
            for (size_t k = 0; k < 5; ++k) {
                EXPECT_EQ(t.kit_rows[k].substr(0, 10), kit_labels[k]);
                // A full row has 45 characters. Only the two change kits, rows 3 and 4, may
                // consist of the bare ten-character label.
                EXPECT_TRUE(t.kit_rows[k].size() == 45 || (k >= 3 && t.kit_rows[k].size() == 10));
            }
            for (size_t i = 0; i < t.players.size(); ++i) {
                const std::string& l = t.players[i].raw;
                char counter[4];
                // The remainder keeps the counter at two digits, which with the closing zero fits
                // the buffer. The first player's line starts with "01:" and seven blanks, ten
                // characters in all.
                std::snprintf(counter, sizeof counter, "%02zu", (i + 1) % 100);
                EXPECT_EQ(l.size(), 110u);
                EXPECT_EQ(l.substr(0, 10), std::string(counter) + ":       ");
                for (int k = 0; k < 7; ++k) {
                    // Seven cells of four characters from column 82 end at 82 + 28 = 110, the line
                    // length required above. "5*  " is level 5 with a star, "5   " the same level
                    // without.
                    const std::string cell = l.substr(size_t(82 + 4 * k), 4);
                    EXPECT_TRUE(cell[0] >= '0' && cell[0] <= '7' && (cell[1] == '*' || cell[1] == ' ') &&
                                cell.substr(2) == "  ")
                        << "cell '" << cell << "' of " << l;
                }
            }
        }
    }
}

TEST_F(TeamData, TeamsHoldOnlyValuesTheGameIndexes)
{
    for (const auto& [code, teams] : files) {
        // Both sets start afresh for each file, so a number or name may come back in another file.
        // The insert reports false when the value is already there.
        std::set<int> numbers;
        std::set<std::string> names;
        for (const Team& t : teams) {
            SCOPED_TRACE("team_" + code + " " + t.name);
            EXPECT_TRUE(numbers.insert(t.number).second) << "team numbers are unique in a file";
            EXPECT_TRUE(names.insert(t.name).second) << "team names are unique in a file";
            EXPECT_TRUE(t.number >= 0 && t.number <= 999);
            EXPECT_TRUE(!t.name.empty() && t.name.size() <= 16 && editor_text(t.name));
            EXPECT_TRUE(!t.city.empty() && t.city.size() <= 15 && editor_text(t.city));
            EXPECT_TRUE(!t.stadium.empty() && t.stadium.size() <= 15 && editor_text(t.stadium));
            EXPECT_TRUE(!t.coach.empty() && t.coach.size() <= 22 && editor_text(t.coach));
            EXPECT_TRUE(t.tactics >= 0 && t.tactics <= 11) << "12..17 are the player's own tactics";
            EXPECT_TRUE(t.division >= 1 && t.division <= 3);
            EXPECT_TRUE(t.kits.size() >= 3 && t.kits.size() <= 5);
            // The number of kits does not tell which rows hold them, so the first three rows are
            // looked at directly.
            for (size_t k = 0; k < 3; ++k)
                EXPECT_FALSE(trim(cols(t.kit_rows[k], 11, 24)).empty()) << "Home, Away and Third hold a kit";
            for (const Kit& k : t.kits) {
                EXPECT_TRUE(k.type >= 0 && k.type <= 18);
                for (int c : {k.first, k.second, k.shorts, k.socks})
                    EXPECT_TRUE(c >= 0 && c <= 22);
            }
            EXPECT_NE(t.kits[0].first, t.kits[1].first) << "home and away shirts differ";
            EXPECT_TRUE(t.players.size() >= 16 && t.players.size() <= 22);
            std::set<int> shirts;
            int keepers = 0;
            for (size_t i = 0; i < t.players.size(); ++i) {
                const Player& p = t.players[i];
                SCOPED_TRACE(p.raw);
                EXPECT_TRUE(shirts.insert(p.number).second) << "shirt numbers are unique";
                EXPECT_TRUE(p.number >= 1 && p.number <= 99);
                EXPECT_TRUE(!p.name.empty() && editor_text(p.name) && editor_text(p.surname));
                EXPECT_EQ(p.name.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos)
                    << "names in capitals, as the player editor enters them";
                EXPECT_TRUE(p.role >= 0 && p.role <= 7);
                EXPECT_TRUE(hair_codes.count(p.hair_code));
                EXPECT_TRUE(p.hair_color >= 0 && p.hair_color <= 8);
                EXPECT_TRUE(p.skin >= 0 && p.skin <= 6) << "the tones the editor offers";
                // The upper end matches seven skills at the top level, 7 * 7 = 49.
                EXPECT_TRUE(p.price >= 0 && p.price <= 49);
                int levels = 0, stars = 0;
                for (int s : p.skills) {
                    // A skill packs its level into the low three bits and its star into the bit
                    // worth 8: 13 is level 5 with a star, adding 5 to levels and 1 to stars.
                    levels += s & 7;
                    stars += (s & 8) ? 1 : 0;
                }
                if (p.role == 0) {
                    ++keepers;
                    // Neither count can be negative, so a sum of 0 means no level and no star.
                    EXPECT_EQ(levels + stars, 0) << "goalkeepers carry no skills";
                } else {
                    EXPECT_EQ(p.price, levels) << "an outfield player's price is his skill sum";
                    EXPECT_GE(stars, 2) << "the editor keeps at least two stars";
                }
            }
            EXPECT_EQ(t.players[0].role, 0) << "list position 1 is every tactic's goalkeeper";
            for (size_t i = 1; i < 11; ++i)
                EXPECT_NE(t.players[i].role, 0) << "one goalkeeper in the starting eleven";
            for (size_t i = 1; i <= 4; ++i)
                EXPECT_TRUE(t.players[i].role >= 1 && t.players[i].role <= 3) << "positions 2..5 defend";
            // The first player is a goalkeeper and the next ten are not, so a second one can only
            // stand at list position 12 or later.
            EXPECT_GE(keepers, 2) << "a goalkeeper on the bench";
        }
    }
}

TEST_F(TeamData, TeamTablesListTheSameFilesInBothLanguages)
{
    for (const Table& t : tables) {
        EXPECT_TRUE(t.bom);
        EXPECT_FALSE(t.bare_lf_blank);
        EXPECT_EQ(t.group_lines, 8) << "seven groups and the closing line";
        EXPECT_LE(t.entries.size(), 255u);
    }
    // Has to stop the test on a mismatch, because the loop uses one index for both tables. Code
    // and group must agree entry by entry; the names are not compared, as they may differ by
    // language.
    ASSERT_EQ(tables[0].entries.size(), tables[1].entries.size());
    for (size_t i = 0; i < tables[0].entries.size(); ++i) {
        const TableEntry& en = tables[0].entries[i];
        const TableEntry& it = tables[1].entries[i];
        EXPECT_EQ(en.code, it.code);
        EXPECT_EQ(en.group, it.group);
        for (const TableEntry* e : {&en, &it})
            EXPECT_TRUE(!e->name.empty() && e->name.size() <= 18);
        SCOPED_TRACE(en.code);
        EXPECT_EQ(en.code.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
        // Stops the test before the lookups with at() below, which would throw for a nation
        // without a file.
        ASSERT_TRUE(files.count(en.code)) << "every listed nation has its team file";
        ASSERT_TRUE(en.group >= 0 && en.group <= 6);
        for (const Team& t : files.at(en.code)) {
            std::string upper = en.code;
            // Works for the letters a to z alone, which the check on the code above asks for: 'a'
            // is 97 and 97 - 32 is 'A'. The code "abc" thus expects the country "ABC".
            for (char& c : upper)
                c = char(c - 32);
            EXPECT_EQ(t.country, upper) << "a file's teams carry its nation or confederation";
        }
        if (en.group == 6) {
            // Looking at the first team is enough, since the loop above holds every team of the
            // file to the same country.
            EXPECT_TRUE(confederation_codes.count(files.at(en.code)[0].country));
            EXPECT_LE(files.at(en.code).size(), size_t(team_list_room));
        }
    }
    EXPECT_TRUE(files.count("cus")) << "the custom teams' file";
    EXPECT_GE(files.at("cus").size(), 8u);
}

TEST_F(TeamData, ClubAreasHoldEnoughNationsAndDivisions)
{
    int club_nations = 0, europe = 0, several_divisions = 0, nationals = 0;
    for (const TableEntry& e : tables[0].entries) {
        if (e.group == 6) {
            ++nationals;
            continue;
        }
        ++club_nations;
        europe += e.group == 0 ? 1 : 0;
        std::map<int, int> per_division;
        for (const Team& t : files.at(e.code))
            ++per_division[t.division];
        SCOPED_TRACE(e.code);
        // The map is sorted by division, so its first key is the lowest and its last the highest.
        // Starting at 1 and ending at the number of distinct divisions leaves no gap: divisions 1
        // and 3 alone would give 3 against 2.
        EXPECT_EQ(per_division.begin()->first, 1);
        EXPECT_EQ(per_division.rbegin()->first, int(per_division.size())) << "no gap between divisions";
        if (per_division.size() > 1) {
            ++several_divisions;
            for (const auto& [d, n] : per_division)
                EXPECT_TRUE(n >= 12 && n <= 20);
        } else {
            // A nation with a single division may be smaller than one division of a larger nation:
            // 8 to 16 teams instead of 12 to 20.
            EXPECT_TRUE(per_division[1] >= 8 && per_division[1] <= 16);
        }
    }
    EXPECT_GE(club_nations, 40);
    EXPECT_GE(europe, 20);
    EXPECT_GE(several_divisions, 8);
    // As many as there are confederation codes at the top.
    EXPECT_EQ(nationals, 6);
}

TEST_F(TeamData, FlagsTableCoversEveryNationality)
{
    const std::string b = read_bytes(game_dir / "images" / "flags_t.txt");
    // Checked first so that the loop below reads whole records only.
    ASSERT_EQ(b.size() % 5, 0u) << "three bytes and CR LF per record";
    for (size_t i = 0; i < b.size(); i += 5)
        EXPECT_EQ(b.substr(i + 3, 2), "\r\n");
    EXPECT_GE(flags.size(), editor_flag_positions);
    EXPECT_LE(flags.size(), 256u);
    // A set drops duplicates, so equal sizes mean that no code is listed twice.
    EXPECT_EQ(std::set<std::string>(flags.begin(), flags.end()).size(), flags.size());
    // The table may be longer than the editor's range. A code that appears only from position 204
    // on counts as missing for the teams and players below.
    const std::vector<std::string> reachable(flags.begin(), flags.begin() + editor_flag_positions);
    for (const auto& [code, teams] : files)
        for (const Team& t : teams) {
            // Teams of a confederation file carry its code, which need not have a flag. Their
            // players get no such exception.
            if (!confederation_codes.count(t.country)) {
                EXPECT_NE(std::find(reachable.begin(), reachable.end(), t.country), reachable.end())
                    << "a club's country has a flag";
            }
            for (const Player& p : t.players)
                EXPECT_NE(std::find(reachable.begin(), reachable.end(), p.nationality), reachable.end())
                    << p.nationality << " in team_" << code << " is not a flag the editor reaches";
        }
}

TEST_F(TeamData, GeneratorRecordsWhatItWrote)
{
    const std::string record = read_bytes(data_dir / ".generated");
    for (const auto& [code, teams] : files) {
        const std::string name = "team_" + code + ".zvt";
        const std::string bytes = read_bytes(data_dir / name);
        char line[40];
        // A record line is the hash as 16 hex digits padded with zeros, a blank, the file name and
        // a line feed. The hash is taken from the file as it is on disk now, so a team file edited
        // since the generator ran fails here.
        std::snprintf(line, sizeof line, "%016llx ",
                      static_cast<unsigned long long>(datagen::GeneratedFiles::hash_bytes(
                          std::vector<uint8_t>(bytes.begin(), bytes.end()))));
        EXPECT_NE(record.find(std::string(line) + name + "\n"), std::string::npos) << name;
    }
}

// The edited-file rule on a folder of its own.
class EditedFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process number gives each running test program its own folder, so parallel runs do
        // not disturb each other. What an earlier run with the same number left behind is removed
        // first.
        dir = fs::temp_directory_path() / ("zs_generated_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }
    std::string on_disk(const std::string& name) const { return read_bytes(dir / name); }
    // Each call makes a new object on the same record file, standing for a separate run of the
    // generator.
    datagen::GeneratedFiles record() const { return datagen::GeneratedFiles(dir / ".generated"); }

    fs::path dir;
};

TEST_F(EditedFiles, EditedFileIsKeptAndUneditedOneRefreshed)
{
    using O = datagen::GeneratedFiles::Outcome;
    {
        // The braces end this object before the next is made, so the second run can know about
        // these writes only through the record on disk.
        auto r = record();
        EXPECT_EQ(r.write("team_aaa.zvt", bytes("first a\r\n")), O::written);
        EXPECT_EQ(r.write("team_bbb.zvt", bytes("first b\r\n")), O::written);
    }
    // The player saves an edit of one team in the game.
    std::ofstream(dir / "team_aaa.zvt", std::ios::binary) << "edited a\r\n";
    {
        auto r = record();  // a later run of the generator, with new contents
        // The file no longer holds what was recorded for it, so the new contents must not replace
        // it. team_bbb.zvt still does and is refreshed.
        EXPECT_EQ(r.write("team_aaa.zvt", bytes("second a\r\n")), O::kept_edit);
        EXPECT_EQ(r.write("team_bbb.zvt", bytes("second b\r\n")), O::written);
    }
    EXPECT_EQ(on_disk("team_aaa.zvt"), "edited a\r\n");
    EXPECT_EQ(on_disk("team_bbb.zvt"), "second b\r\n");
    {
        auto r = record();  // and the edit stays kept on every later run
        EXPECT_EQ(r.write("team_aaa.zvt", bytes("third a\r\n")), O::kept_edit);
        // The contents are those already on disk, which is reported apart from a real write.
        EXPECT_EQ(r.write("team_bbb.zvt", bytes("second b\r\n")), O::unchanged);
    }
    EXPECT_EQ(on_disk("team_aaa.zvt"), "edited a\r\n");
    EXPECT_FALSE(fs::exists(dir / "team_bbb.zvt.tmp"));
}

TEST_F(EditedFiles, MissingFilesAreWrittenAndUnknownOnesKept)
{
    using O = datagen::GeneratedFiles::Outcome;
    // Each of these streams is a temporary that closes at the end of its statement, so the bytes
    // are on disk before the record is opened.
    std::ofstream(dir / "team_ccc.zvt", std::ios::binary) << "made by hand\r\n";
    std::ofstream(dir / "team_ddd.zvt", std::ios::binary) << "same\r\n";
    // Neither line has a valid hash, and reading them must not upset the run. The second names
    // team_eee.zvt, which does not exist and is still to be written normally.
    std::ofstream(dir / ".generated", std::ios::binary) << "not a record line\nzz team_eee.zvt\n";
    auto r = record();
    EXPECT_EQ(r.write("team_ccc.zvt", bytes("generated\r\n")), O::kept_edit)
        << "a file the generator has no record of is not its own";
    EXPECT_EQ(r.write("team_ddd.zvt", bytes("same\r\n")), O::unchanged);
    EXPECT_EQ(r.write("team_eee.zvt", bytes("new\r\n")), O::written);
    EXPECT_EQ(on_disk("team_ccc.zvt"), "made by hand\r\n");
    EXPECT_EQ(on_disk("team_eee.zvt"), "new\r\n");
    fs::remove(dir / "team_eee.zvt");
    // A deleted file comes back even though it was recorded: there is no edit left to protect.
    EXPECT_EQ(record().write("team_eee.zvt", bytes("new again\r\n")), O::written);
    // r is still alive here, so this new object can know of team_ddd.zvt only if its entry reached
    // the disk before r was destroyed. Saving the record no earlier than the destructor would turn
    // this result into kept_edit.
    EXPECT_EQ(record().write("team_ddd.zvt", bytes("changed\r\n")), O::written)
        << "an identical file was recorded, so it may be refreshed later";
}

}  // namespace
