#include "match/assets.h"

#include <memory>

#include "core/match_globals.h"
#include "match/match_globals.h"
#include "match/match_setup.h"
#include "platform/core/list.h"
#include "platform/gfx/audio.h"

// Stand-in until the match is dressed: no image or sound is loaded, but the
// records and channels the loops play through exist, in the order the real
// stage makes them, and the crowd level is set.
void load_match_assets() {
  sound = std::make_shared<t_sound>();
  channel = std::make_shared<t_channel>();
  chn_comm = AllocChannel();
  for (TChannel* c : {&channel->intro, &channel->crowd, &channel->bounce, &channel->kick, &channel->whistle,
                      &channel->missgoal, &channel->homegoal, &channel->chant, &channel->endgame}) {
    *c = AllocChannel();
  }
  crowd_list = CreateList<t_crowd>();
  set_crowd_limit();
}
