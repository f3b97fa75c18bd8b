#pragma once
// What the two team editors share for changing a field: retyping a text in
// place on its own button, the skill cell's level and star, and the squad
// editor's one-player clipboard (ply_temp, menus/menu_globals.h).
#include <string>

#include "core/player.h"

// The case conversion of each typed character (a Latin-1 code).
using typed_case = std::u16string (*)(int code);
// The squad editor's: a-z and 224..255 become the code 32 lower.
std::u16string squad_editor_case(int code);
// The details editor's: a-z only, every other character stays as typed.
std::u16string details_editor_case(int code);

// One text being retyped on a screen; at most one is open at a time.
struct text_entry {
  bool open = false;
  std::u16string text;
  int limit = 0;  // characters; a longer stored value can only be shortened
};

// How long a held Backspace holds the whole frame loop per removed character.
inline constexpr int backspace_pause_ms = 100;

// Fields are buttons of bt by number.
// Opens the entry on the field's button with the field's stored value (its
// caption) and forgets the keys and characters typed so far, so the key that
// opened it is not typed into it.
void open_text_entry(text_entry& entry, int field_button, int limit);
// One pass of an open entry, run where the navigation would run (after the
// menu input was re-armed): the caption shows the text and the cursor;
// Backspace, Return and Esc as held; one typed character; a click on the
// field confirms, a click elsewhere cancels. Confirming sets the fire that
// makes the field's handler act in this very pass.
void text_entry_pass(text_entry& entry, int field_button, typed_case convert);
// A fire on a text field: opens the entry, or, when the entry is open (it
// was confirmed), closes it and stores the text into the field exactly as
// typed, which counts as a change of the team.
void text_field_fire(text_entry& entry, int field_button, int limit, std::u16string& field);
// The handler's side of a confirmed entry: closes it and gives the text to
// store, exactly as typed. Storing it counts as a change of the team.
std::u16string close_text_entry(text_entry& entry);

// The skill cell rule. Fire 1 steps the level (7 wraps to 0); fire 2 gives a
// star to an unstarred skill, and takes one away only from a player holding
// three or more. Marks the team modified on a change. Returns 0.
int toggle_diamond(const t_player& player, int& level, int& star);

// The fields the clipboard carries: names, nationality, looks, role and
// skills; never the number, price, team, goals or faces.
int copy_player(const t_player& player);   // makes ply_temp on first use
int paste_player(t_player& player);        // only while ply_temp holds a player
