/*
 * Lays out a league table as inactive buttons in bt, starting at 1, and tells the caller where it
 * ends so that further buttons can follow. Positions depend on the number of teams alone, and the
 * count and the heights can be asked for without building anything. The builder numbers the teams
 * in the order given, so the list should come sorted, as league_standings returns it.
 */
#include "menus/standings_table.h"

#include <array>

#include "core/lexicon/dictionary.h"
#include "menus/button.h"
#include "menus/menu_globals.h"
#include "platform/core/text.h"

namespace {

constexpr int header_buttons = 8;  // the title and seven column headers
constexpr int row_buttons = 9;     // position, name, seven figures

constexpr button_spec title = {0, {0x415600, 0x5E7D00, 0x243000}, {520, 40, 252, 40}, &t_dictionary::term_league_title};

using term = std::u16string t_dictionary::*;
// One index serves these terms, column_x and the figures of a row, so the three must keep the same
// order.
constexpr std::array<term, 7> column_terms = {
    &t_dictionary::term_col_played,    &t_dictionary::term_col_won,           &t_dictionary::term_col_drawn,
    &t_dictionary::term_col_lost,      &t_dictionary::term_col_goals_for,     &t_dictionary::term_col_goals_against,
    &t_dictionary::term_col_points};
constexpr std::array<int, 7> column_x = {460, 520, 580, 640, 700, 760, 820};
// Columns are 62 wide but 60 apart, and rows 24 high but 22 apart, so neighbours overlap by 2.
constexpr int column_width = 62;
constexpr int header_height = 21;

// The table moves down by half a row's pitch for every team short of the
// largest league, and the first row stands a little below the headers.
constexpr int top_base = 100;
constexpr int top_per_missing_team = 11;
constexpr int first_row_offset = 20;
constexpr int row_pitch = 22;
constexpr int row_height = 24;

constexpr button_place position_place = {36, row_height, 100, 0};
constexpr button_place name_place = {322, row_height, 140, 0};
constexpr button_colours no_colours = {0, 0, 0};
constexpr button_colours figure_colours = {0x808080, 0x010001, 0x010001};

// The name's face tells who runs the team, in the colours of the team choice
// without their bevels.
constexpr int name_bevel = 0x000001;
constexpr std::array<int, 4> control_faces = {0, 0x981E1E, 0x0000C8, 0x009BDC};

// The range is checked before the lookup, so an unknown control gets plain zeros and does not
// index the faces.
button_colours name_colours(int control) {
  if (control < control_computer || control > control_coach) return no_colours;
  return {control_faces[static_cast<std::size_t>(control)], name_bevel, name_bevel};
}

// The y inside the place is ignored in favour of the argument, which is why the places here hold
// 0.
button_ptr label(const button_colours& c, const button_place& p, int y, const std::u16string& caption) {
  button_ptr b = add_button(font_small, 0, c.main, c.light, c.dark, p.w, p.h, p.x, y);
  b->caption_text = caption;
  return b;
}

}  // namespace

int standings_buttons(int n) { return header_buttons + row_buttons * n; }

// Each missing team shortens the table by 22, so moving it down by 11 keeps its middle in place.
// Two teams short gives 100 + 22 = 122, with rows at 142, 164 and so on.
int standings_top(int n) { return top_base + top_per_missing_team * (league_max_teams - n); }

int standings_row_y(int n, int i) { return standings_top(n) + first_row_offset + row_pitch * i; }

// The sort works on a copy, so the competition's own list keeps its order. Without a team list the
// result is empty, not null.
TListPtr<t_team> league_standings(const t_league& competition) {
  TListPtr<t_team> standings = competition.teams ? competition.teams->copy() : CreateList<t_team>();
  standings->sort();
  return standings;
}

int build_standings_table(const TList<t_team>& standings) {
  const int n = standings.count();
  const int top = standings_top(n);
  int k = 1;
  bt[k++] = add_button(title);
  for (std::size_t c = 0; c < column_terms.size(); ++c) {
    const button_place header = {column_width, header_height, column_x[c], 0};
    bt[k++] = label(no_colours, header, top, (*dictionary).*column_terms[c]);
  }
  int i = 0;
  for (const auto& t : standings) {
    const int y = standings_row_y(n, i);
    bt[k++] = label(no_colours, position_place, y, Str(i + 1));
    // k moves on only with the alignment, because both statements mean the same entry.
    bt[k] = label(name_colours(t->control), name_place, y, t->name);
    bt[k++]->align = align_left;
    // Matches played is summed here: 3 won, 1 drawn and 2 lost show as 6.
    const std::array<int, 7> figures = {t->won + t->drawn + t->lost, t->won, t->drawn, t->lost,
                                        t->goals_for, t->goals_against, t->points};
    for (std::size_t c = 0; c < figures.size(); ++c) {
      const button_place cell = {column_width, row_height, column_x[c], 0};
      bt[k++] = label(figure_colours, cell, y, Str(figures[c]));
    }
    ++i;
  }
  // k is one past the last entry, so this equals standings_buttons(n): 8 without teams, 44 with
  // four.
  return k - 1;
}
