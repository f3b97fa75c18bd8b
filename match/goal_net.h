#pragma once
// The net behind a goal line while the goal sequence runs: the back of the
// net and the side netting take the pace out of the ball, and a ball that got
// through or lies beside the goal drops dead.

// The goal line; the net acts on a ball beyond it (end * y above 640).
inline constexpr float goal_net_line = 640.0f;

// One sub-step of the net of the goal at the end (-1 or +1), after the
// ball's own sub-step.
void goal_net(int end);
