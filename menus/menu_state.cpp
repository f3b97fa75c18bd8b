/*
 * Defines the globals that the menu screens share, with their starting values.
 */
#include "menus/menu_state.h"

int btc = 0;
float music_volume = 0;
TChannel chn_menu;
TImage img_ucode10;
TImage img_ucode14;
TImage img_arrow;
int team_list_target = 0;
std::shared_ptr<t_player> ply_temp;
