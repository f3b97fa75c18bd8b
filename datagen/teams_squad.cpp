// Squads: names and looks that fit each player's nation, roles in the
// line-up order the tactics expect, shirt numbers, skills and prices.
#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "datagen/teams.h"

namespace datagen {

namespace {

// List positions 1..11 take places 1..11 of the 4-4-2 every tactic's row
// map starts from: goalkeeper, right back, two centre backs, left back,
// right midfield, two central midfielders, left midfield, two forwards.
constexpr size_t starting_eleven = 11;
constexpr int starting_roles[starting_eleven] = {0, 1, 3, 3, 2, 4, 6, 6, 5, 7, 7};
constexpr int starting_numbers[starting_eleven] = {1, 2, 5, 6, 3, 7, 4, 8, 11, 9, 10};
constexpr int first_bench_number = 12;
// The bench and the reserves, in order: the second goalkeeper first, a
// third one only in the biggest squads.
constexpr int bench_roles[max_squad - starting_eleven] = {0, 3, 1, 6, 7, 4, 2, 6, 5, 7, 0};

// Each role's skills from its strongest to its weakest, as letters of
// P V H T C S F; their file columns are PA SH HE TA BC SP FI.
constexpr std::string_view role_letters[8] = {"",        "TSPVHCF", "TSPVHCF", "THPSVCF",
                                              "CSPTHFV", "CSPTHFV", "PTCHVSF", "HFSVCPT"};
constexpr std::string_view skill_letters = "PVHTCSF";
// How far each of those skills lies from the player's own level.
constexpr double role_offsets[skill_count] = {1.5, 1.0, 0.5, 0.0, -0.4, -0.9, -1.4};

constexpr double starter_bonus = 0.3;
constexpr double bench_malus = -0.2;
constexpr double reserve_malus = -0.5;
constexpr int bench_end = 16;  // list positions 12..16 sit on the bench
constexpr double player_spread = 0.6;
constexpr double skill_spread = 0.7;
constexpr double keeper_price_per_level = 7.0;
constexpr double keeper_price_spread = 2.0;
constexpr double fine_player = 5.0;   // a third star for players this good
constexpr int starred_level = 5;
constexpr int name_attempts = 200;
constexpr int modern_numbering_percent = 40;
constexpr int classic_number_kept_percent = 60;
constexpr int highest_squad_number = 35;
constexpr int showy_number_percent = 5;
constexpr int showy_numbers[] = {44, 70, 77, 88, 90, 91, 99};
constexpr int keeper_numbers[] = {12, 13, 16, 22, 23, 25, 30};

struct Person {
    std::string first;  // Latin-1, mixed case
    std::string last;
    Culture culture;
};

Culture culture_for(Rng& rng, const Nation& n)
{
    if (n.second != Culture::count && rng.percent(n.second_percent))
        return n.second;
    return n.culture;
}

// `used` holds the folded surnames already in the squad: a squad's board
// and lists tell players apart by surname, so no two may share one.
Person draw_person(Rng& rng, const Nation& n, std::set<std::string>& used)
{
    for (int attempt = 0; attempt < name_attempts; ++attempt) {
        const Culture c = culture_for(rng, n);
        const NamePool& pool = name_pool(c);
        const std::string_view first = rng.pick(pool.first);
        const std::string_view last = rng.pick(pool.last);
        Person p{to_latin1(first), to_latin1(last), c};
        if (p.first.size() > size_t(max_name_length) || p.last.size() > size_t(max_name_length))
            continue;
        if (is_blocked_full_name(first, last))
            continue;
        if (!used.insert(fold_for_compare(p.last)).second)
            continue;
        return p;
    }
    throw std::runtime_error("no free player name for " + std::string(n.code));
}

void give_looks(Rng& rng, Player& p, Culture c)
{
    const Looks& looks = name_pool(c).looks;
    p.skin = int(rng.weighted(looks.skin));
    p.hair_color = int(rng.weighted(looks.hair));
    if (rng.percent(looks.shaved_percent)) {
        p.hair_code = shaved_hair_code;
    } else {
        int code = shaved_hair_code;
        while (code == shaved_hair_code)
            code = rng.pick(std::span<const int>(hair_codes));
        p.hair_code = code;
    }
}

int clamp_level(double v) { return std::clamp(int(std::floor(v + 0.5)), 0, max_level); }

void give_skills(Rng& rng, Player& p, double level)
{
    if (p.role == goalkeeper) {
        p.skills.fill(0);
        p.price = std::clamp(int(std::floor(level * keeper_price_per_level + rng.bell() * keeper_price_spread + 0.5)),
                             0, max_price);
        return;
    }
    const std::string_view order = role_letters[size_t(p.role)];
    // Skill columns in the role's order, strongest first.
    std::array<size_t, skill_count> columns{};
    for (size_t k = 0; k < skill_count; ++k) {
        columns[k] = skill_letters.find(order[k]);
        p.skills[columns[k]] = clamp_level(level + role_offsets[k] + rng.bell() * skill_spread);
    }
    // Stars mark a player's best skills (two, a third for fine players);
    // equal levels keep the role's order.
    std::array<size_t, skill_count> best = columns;
    std::stable_sort(best.begin(), best.end(),
                     [&](size_t a, size_t b) { return p.skills[a] > p.skills[b]; });
    const int stars = (level >= fine_player && p.skills[best[2]] >= starred_level) ? 3 : 2;
    p.price = 0;
    for (int s : p.skills)
        p.price += s;
    for (int i = 0; i < stars; ++i)
        p.skills[best[size_t(i)]] += star;
}

// Shirt numbers: the eleven mostly wear 1 to 11; clubs with modern
// numbering give some of them higher ones. National teams number 1..size.
std::vector<int> shirt_numbers(Rng& rng, int size, bool national)
{
    std::vector<int> numbers(size_t(size), 0);
    std::set<int> taken;
    auto take = [&](size_t i, int n) {
        numbers[i] = n;
        taken.insert(n);
    };
    const bool modern = !national && rng.percent(modern_numbering_percent);
    for (size_t i = 0; i < starting_eleven; ++i)
        if (i == 0 || !modern || rng.percent(classic_number_kept_percent))
            take(i, starting_numbers[i]);
    auto free_number = [&](int lo, int hi) {
        for (;;) {
            const int n = rng.range(lo, hi);
            if (!taken.count(n))
                return n;
        }
    };
    auto free_from = [&](std::span<const int> wished) {
        for (int attempt = 0; attempt < int(wished.size()); ++attempt) {
            const int n = rng.pick(wished);
            if (!taken.count(n))
                return n;
        }
        return free_number(first_bench_number, highest_squad_number);
    };
    for (size_t i = 0; i < size_t(size); ++i) {
        if (numbers[i] != 0)
            continue;
        if (national)
            take(i, free_number(first_bench_number, size));
        else if (i >= starting_eleven && bench_roles[i - starting_eleven] == goalkeeper)
            take(i, free_from(keeper_numbers));
        else if (rng.percent(showy_number_percent))
            take(i, free_from(showy_numbers));
        else
            take(i, free_number(first_bench_number, highest_squad_number));
    }
    return numbers;
}

}  // namespace

std::vector<Player> make_squad(Rng& rng, const SquadSpec& spec)
{
    if (spec.size < min_squad || spec.size > max_squad)
        throw std::runtime_error("squad size out of range");
    std::vector<Player> squad(size_t(spec.size));
    const std::vector<int> numbers = shirt_numbers(rng, spec.size, spec.national_numbers);
    std::set<std::string> used_surnames;
    for (size_t i = 0; i < squad.size(); ++i) {
        Player& p = squad[i];
        p.role = i < starting_eleven ? starting_roles[i] : bench_roles[i - starting_eleven];
        p.number = numbers[i];
        const Nation* nation = spec.home;
        if (!spec.foreign.empty() && rng.percent(spec.foreign_percent))
            nation = rng.pick(std::span<const Nation* const>(spec.foreign));
        const Person person = draw_person(rng, *nation, used_surnames);
        p.name = upper_latin1(person.first);
        p.surname = upper_latin1(person.last);
        p.nationality = std::string(nation->code);
        give_looks(rng, p, person.culture);
        const double place = i < starting_eleven ? starter_bonus
                             : i < size_t(bench_end) ? bench_malus
                                                     : reserve_malus;
        give_skills(rng, p, spec.quality + place + rng.bell() * player_spread);
    }
    return squad;
}

std::string coach_name(Rng& rng, const Nation& nation)
{
    std::set<std::string> none;
    for (int attempt = 0; attempt < name_attempts; ++attempt) {
        const Person p = draw_person(rng, nation, none);
        std::string name = p.first + " " + p.last;
        if (name.size() <= size_t(max_coach_length))
            return name;
    }
    throw std::runtime_error("no coach name for " + std::string(nation.code));
}

}  // namespace datagen
