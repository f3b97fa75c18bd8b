/*
 * Runs the team sheet as a frame loop around one local state object. menu_team loads the images,
 * makes the buttons and hands run_team_frame callbacks that colour, draw and act on the chosen
 * button. The buttons sit in the shared table bt under fixed numbers, squad rows from 1, tactics
 * from 33 and the others from 51 to 57, and act decodes a selection by these same ranges.
 * make_buttons has to run before the loop, because update and draw dereference the table's
 * entries.
 */
#include "teams/team_sheet.h"

#include <array>
#include <string>

#include "core/globals.h"
#include "core/input/input.h"
#include "core/lexicon/dictionary.h"
#include "core/team_table.h"
#include "core/toolkit/badges.h"
#include "core/toolkit/glyph_text.h"
#include "core/toolkit/image_helpers.h"
#include "core/toolkit/list_helpers.h"
#include "core/toolkit/loaders.h"
#include "core/toolkit/png_palette.h"
#include "menus/button.h"
#include "menus/button_draw.h"
#include "menus/menu_globals.h"
#include "menus/menu_input.h"
#include "menus/menu_pass.h"
#include "menus/menu_state.h"
#include "platform/core/bank.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/mathdeg.h"
#include "platform/core/stream_io.h"
#include "teams/roster_rows.h"
#include "teams/sheet_chrome.h"
#include "teams/tactics_board.h"
#include "teams/team_frame.h"

namespace {

// --- layout and colours
constexpr int white = 0xFFFFFF;
constexpr int sheet_button_count = 57;
constexpr int row_count = roster_row_count;
constexpr int first_tactic_button = 33;
// Must stay below board_toggle_button: with 18 tactics it is 33 + 18 - 1 = 50, the last free
// number. One tactic more would share 51, and make_buttons would overwrite it with the toggle.
constexpr int last_tactic_button = first_tactic_button + tactic_count - 1;
constexpr int board_toggle_button = 51;
constexpr int opponent_view_button = 52;
constexpr int grey_label_button = 53;
constexpr int control_label_button = 54;
constexpr int device_button = 55;
constexpr int play_button = 56;
constexpr int back_button = 57;

constexpr int tactic_x = 904;
constexpr int tactic_width = 90;
constexpr int tactic_height = 18;
constexpr int tactic_pitch = 20;

struct fixed_button {
  int number;
  button_spec button;
};
// Each entry carries its own number, so the order here does not matter. Entries without a
// dictionary term get their caption in update, since it depends on the state of the sheet.
constexpr std::array<fixed_button, 7> fixed_buttons = {{
    {board_toggle_button, {1, {0x824200, 0xB46A00, 0x4C2600}, {264, 34, 627, 450}}},
    {opponent_view_button, {1, {0x8B2323, 0xBF4531, 0x571717}, {175, 34, 627, 500}, &t_dictionary::term_view_opponent}},
    {grey_label_button, {0, {0x666666, 0x8F8D8D, 0x404040}, {175, 34, 819, 500}, &t_dictionary::term_sheet_disabled}},
    {control_label_button, {0, {0, 0, 0}, {120, 40, 627, 562}}},
    {device_button, {1, {0, 0, 0}, {200, 40, 627, 618}}},
    {play_button, {1, {0xDC0000, 0xFF4141, 0x8C0000}, {200, 44, 627, 686}, &t_dictionary::term_play}},
    {back_button, {1, {0xC84200, 0xFF6519, 0x803300}, {145, 40, 849, 688}, &t_dictionary::term_back}},
}};

constexpr button_colours picked_row = {0x993333, 0xC24242, 0x5A1E1E};
constexpr button_colours chosen_tactic = {0x9D7B03, 0xE2B004, 0x675103};
constexpr button_colours other_tactic = {0xE2B004, 0xFCCE30, 0x9D7B03};
constexpr button_colours player_coach_label = {0x0000C8, 0x1919FF, 0x000078};
constexpr button_colours coach_label = {0x009BDC, 0x19BBFF, 0x0071A0};

// The coach's name stands right of the control label, level with it.
constexpr int coach_gap = 20;
constexpr int coach_rise = 9;
constexpr int icon_inset = 2;
constexpr int icon_size = 36;

// --- images
constexpr char16_t images_folder[] = u"images";
constexpr char16_t small_font_file[] = u"ucode_10.png";
constexpr int plain = 0;
constexpr int masked = MASKEDIMAGE;
constexpr int keep_mask = 0;
constexpr int stars_mask = 0x0000CC;
constexpr int yellow_font_mask = 0x00F700;
constexpr int glyph_white = 0xFCFCFC;
constexpr int glyph_yellow = 0xFCFC00;

struct sheet_images {
  TImage tile;
  TImage board;
  TImage own_flag;
  TImage opponent_flag;
  TImage nationality_flags;  // none between two national teams
  TImage numbers;
  TImage stars;
  TImage pieces;
  TImage controls;
  TImage yellow_font;
};

// Loads what both views need up front, so switching to the opponent's sheet loads nothing more.
sheet_images load_sheet_images(t_team& team, t_team& opponent) {
  sheet_images im;
  im.tile = load_sheet_tile();
  im.board = load_sheet_board();
  im.own_flag = load_small_flag(team);
  im.opponent_flag = load_small_flag(opponent);
  // One club side is enough to need these flags, because either squad can be shown.
  if (team.national == 0 || opponent.national == 0) {
    im.nationality_flags = load_nationality_flags();
  }
  // The badges go into the team objects and not into this struct, which is why menu_team clears
  // them again on exit.
  load_clnf(team, 0);
  load_clnf(opponent, 0);
  im.numbers = load_board_numbers();
  im.stars = load_image(images_folder, u"stars.png", masked, stars_mask);
  im.pieces = load_board_pieces();
  im.controls = load_image(images_folder, u"controls.png", plain, keep_mask);
  im.yellow_font = make_yellow_small_font();
  return im;
}

// --- buttons
void make_buttons(const t_team& team) {
  // Buttons are numbered from 1, so entry 0 of bt is not filled here.
  btc = sheet_button_count;
  for (int r = 1; r <= row_count; ++r) {
    // Every row gets a button even when the squad is shorter, so update and draw can run over all
    // the rows. For a squad of 16, rows 1 to 16 are made with 1 in this argument and the later
    // ones with 0.
    bt[std::size_t(r)] = add_button(font_large, r <= team.player_count ? 1 : 0, 0, 0, 0, sheet_row_width,
                                    sheet_row_height, sheet_row_x, sheet_row_top + sheet_row_pitch * (r - 1));
  }
  for (int t = 0; t < tactic_count; ++t) {
    const int n = first_tactic_button + t;
    // Tactic 0 is level with the first squad row. With a pitch of 20 and a height of 18, a gap of
    // 2 is left between neighbours.
    bt[std::size_t(n)] =
        add_button(font_large, 1, 0, 0, 0, tactic_width, tactic_height, tactic_x, sheet_row_top + tactic_pitch * t);
    bt[std::size_t(n)]->caption_text = tactics_name[std::size_t(t)];
  }
  for (const fixed_button& f : fixed_buttons) bt[std::size_t(f.number)] = add_button(f.button);
}

void paint(t_button& b, const button_colours& c) { b.color(c.main, c.light, c.dark); }

// These are the same four devices that draw accepts for its icon, so for another number both the
// caption and the icon are missing.
std::u16string device_caption(int device) {
  const t_dictionary& d = *dictionary;
  switch (device) {
    case device_key_set_1: return u"  " + d.term_keyboard + u" 1";
    case device_key_set_2: return u"  " + d.term_keyboard + u" 2";
    case device_joystick_0: return u"  " + d.term_joystick + u" 1";
    case device_joystick_1: return u"  " + d.term_joystick + u" 2";
    default: return u"";
  }
}

// The state of one run. menu_team fills the first three members by position, so their order
// matters. picked at 0 matches no row, as rows count from 1; board_mode and opponent_view are 0 or
// 1 and are flipped by subtracting from 1; result stays 0 unless Play is accepted.
struct sheet {
  t_team& team;
  t_team& opponent;
  sheet_images im;
  int picked = 0;
  int board_mode = 0;
  int opponent_view = 0;
  int result = 0;

  // The team to read from when showing the sheet. Changes go to team directly and not through
  // here, hence the const.
  const t_team& shown() const { return opponent_view == 1 ? opponent : team; }

  // The picked colour wins over the ordinary row colour, but only in the own view: picked is a row
  // of team and would mark an unrelated player in the opponent's list.
  const button_colours& row_colours(int r) const {
    const bool own = opponent_view == 0;
    if (own && r == picked) return picked_row;
    return squad_row_colours(own ? own_rows : opponent_rows, r, shown().player_count);
  }

  // Works out all colours and captions from the current state, so act only has to change the state
  // and need not repaint anything itself.
  void update() {
    for (int r = 1; r <= row_count; ++r) paint(*bt[std::size_t(r)], row_colours(r));
    for (int t = 0; t < tactic_count; ++t) {
      paint(*bt[std::size_t(first_tactic_button + t)], t == shown().tactics ? chosen_tactic : other_tactic);
    }
    const t_dictionary& d = *dictionary;
    t_button& control = *bt[control_label_button];
    if (shown().control == control_player_coach) {
      control.caption_text = d.term_player + u":";
      paint(control, player_coach_label);
    } else if (shown().control == control_coach) {
      control.caption_text = d.term_coach + u":";
      paint(control, coach_label);
    }
    // The device is read from team and not from shown(), because this button sets the user's own
    // device whichever sheet is in view.
    bt[device_button]->caption_text = device_caption(team.device);
    bt[board_toggle_button]->caption_text = board_mode == 0 ? d.term_board_one_team : d.term_board_both_teams;
  }

  // The order matters where things overlap: the device icon lies inside its button and the squad's
  // text on the row buttons, so both are drawn after the buttons.
  void draw() {
    const t_team& side = shown();
    draw_sheet_heading(side, opponent_view == 1 ? im.opponent_flag : im.own_flag,
                       opponent_view == 1 ? opponent_sheet_look : own_sheet_look);
    draw_board_(opponent_view, board_mode, im.board, im.pieces, im.numbers, team, &opponent);
    if (opponent_view == 0) {
      for (int n = 1; n <= sheet_button_count; ++n) draw_button10u(n, img_ucode10);
    } else {
      // The opponent's view keeps the rows, the tactics and the control label, and leaves out the
      // board toggle, the device, Play and Back.
      for (int n = 1; n <= last_tactic_button; ++n) draw_button10u(n, img_ucode10);
      draw_button10u(control_label_button, img_ucode10);
    }
    const t_button& control = *bt[control_label_button];
    set_color(white);
    // With the label 120 wide and 40 high at 627, 562, the name starts at x = 627 + 120 + 20 = 767
    // and y = 562 + 20 - 9 = 573.
    text10u(side.coach_name, control.x + control.width + coach_gap, trunc_int(control.y + control.height / 2.0 - coach_rise),
            img_ucode10, align_left);
    if (opponent_view == 0 && team.device >= device_key_set_1 && team.device <= device_joystick_1) {
      const t_button& device = *bt[device_button];
      set_color(white);
      // The integer division picks the icon by kind of device: 1 and 2 give 0, the keyboard icon
      // at x 0 of the image, while 3 and 4 give 1, the joystick icon at x 36.
      draw_image_rect(im.controls, device.x + icon_inset, device.y + icon_inset, icon_size * ((team.device - 1) / 2), 0,
                      icon_size, icon_size, 0);
    }
    draw_players(side, im.yellow_font, im.nationality_flags, im.stars);
  }

  // The next device, unless the fire of a device is held on the button:
  // then that device.
  void change_device() {
    // The upper bound follows the joysticks present: none leaves devices 1 and 2, one adds device
    // 3.
    team.device = rotate(team.device, device_key_set_1, joysticks + 2, 1);
    for (int d = device_key_set_1; d <= device_joystick_1; ++d) {
      // A held fire overrides the rotation above. If several are held, the lowest device number
      // wins.
      if (fire1_input(d) == 1) {
        team.device = d;
        return;
      }
    }
  }

  // Takes a button number and changes the state. Only an accepted Play and Back end the loop;
  // every other selection stays on the sheet.
  frame_action act(int selection) {
    if (selection >= 1 && selection <= row_count) {
      pick_or_exchange(team, picked, selection);
    } else if (selection >= first_tactic_button && selection <= last_tactic_button) {
      team.tactics = selection - first_tactic_button;
    } else if (selection == board_toggle_button) {
      board_mode = 1 - board_mode;
    } else if (selection == opponent_view_button) {
      opponent_view = 1 - opponent_view;
      reset_menu_input();
    } else if (selection == device_button) {
      change_device();
    } else if (selection == play_button) {
      // Only a fresh press confirms: a fire still held from the first
      // team's Play must not confirm the second team's sheet too.
      if (team.device != opponent.device && menu_input->prev_fire1 == 0) {
        // Two teams with the same device number do not get here: Play is then ignored and the
        // sheet stays open until the device is changed.
        result = 1;
        return frame_action::leave;
      }
    } else if (selection == back_button) {
      set_menu(menu->game_mode == game_mode_competition ? menu_league_hub_number : menu_select_teams_number);
      return frame_action::leave;
    }
    return frame_action::stay;
  }
};

}  // namespace

// The file is first copied into a memory bank, because the palette edit writes into the PNG's
// bytes and the font on disk must keep its white glyphs. Entry 0 of the shared colour list tells
// the edit to turn FCFCFC into FCFC00, and it is created here if nobody has used it yet.
TImage make_yellow_small_font() {
  if (!colors[0]) colors[0] = std::make_shared<t_color>();
  colors[0]->from = glyph_white;
  colors[0]->to = glyph_yellow;
  const std::u16string path = std::u16string(images_folder) + u"/" + small_font_file;
  const TStream file = ReadFile(path);
  if (!file) RuntimeError(u"File not found: " + path);
  const TBank bank = CreateBank(0);
  const TStream copy = CreateBankStream(bank);
  CopyStream(file, copy);
  CloseFile(file);
  edit_png_palette(copy, bank, 1);
  // Copying leaves the stream at its end, while decoding has to start at the first byte.
  SeekStream(copy, 0);
  // Must be set before the load, which applies the current mask colour to a masked image.
  set_mask_color(yellow_font_mask);
  TImage font = LoadImage(copy, masked);
  if (!font) RuntimeError(u"Error while loading: " + path);
  return font;
}

int menu_team(t_team& team, t_team& opponent) {
  sheet s{team, opponent, load_sheet_images(team, opponent)};
  make_buttons(team);
  team_frame frame;
  frame.background = s.im.tile;
  frame.tiled = true;
  frame.music = frame_music::untouched;
  frame.fire = frame_fire::fire1_only;
  frame.selection = play_button;
  // The callbacks hold s by reference, so it must outlive the whole loop. The view is also asked
  // through a callback, so that the frame follows a switch made in act.
  frame.update = [&s] { s.update(); };
  frame.draw = [&s] { s.draw(); };
  frame.view = [&s] { return s.opponent_view == 1 ? frame_view::opponent : frame_view::standard; };
  frame.act = [&s](int& selection) { return s.act(selection); };
  frame.on_exit = [&team, &opponent] {
    team.logo = nullptr;
    opponent.logo = nullptr;
  };
  run_team_frame(frame);
  return s.result;
}
