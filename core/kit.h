#pragma once
// One kit of a team, as its team file stores it.
#include "core/types.h"

struct t_kit : t_record {
  int type = 0;    // kit style 0..18: selects the kit template image
  int first = 0;   // shirt colours and the shorts and socks colours: rows 0..22 of col
  int second = 0;
  int shorts = 0;
  int socks = 0;
};
