#include "render/scorers.h"

// Stand-in until it is built: no record is made.
int add_scorer(int /*side*/) { return 0; }

// Stand-in until it is built: the texts stay as they are.
int build_scorer_lists() { return 0; }

// Stand-in until it is built: nobody has scored before.
int already_scored(const t_scorer& /*record*/, int /*side*/) { return 0; }

// Stand-in until it is built: no minutes are added.
int add_other_goals(const t_scorer& /*record*/, int /*side*/) { return 0; }
