#pragma once
// One match frame drawn from the replay ring entry at frame: pitch, crowd,
// shadows, depth-sorted figures, goal fronts, weather, overlays and boards,
// in grey level brightness (255 the pictures' own colours). replay non-zero
// hides what only live play shows; flip non-zero presents the frame. Runs one
// garbage collection per call, and waits 8 ms when the view did not move in
// the last recorded sub-step.
int render_game(int replay, int brightness, int flip);
