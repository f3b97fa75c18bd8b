#pragma once
// One step of the player value scale: the text the squad editor shows and the
// star level of the team sheet. Player price steps index the global price.
#include <string>

#include "core/types.h"

struct t_price : t_record {
  std::u16string text;  // "25k" at step 0 up to "15M+" at step 49
  int level = 0;        // stars 0..9
};
