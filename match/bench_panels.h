#pragma once
// The bench's three panels: the substitutes (cursor 0 the title row, i the
// bench entry i), the formation (waiting while a substitute walks on, mark the
// marked row) and the tactics (choice 0..17), in brightness b. They only draw,
// over a match frame drawn but not yet presented.
#include <string>

struct t_player;

int draw_bench_players(int side, int cursor, int b);
int draw_formation(int side, int cursor, int waiting, int mark, int b);
int draw_tactics_switch(int side, int choice, int b);

// A player as the bench and formation panels list him: "J. Smith", or the
// one name he has.
std::u16string panel_name(const t_player& who);
