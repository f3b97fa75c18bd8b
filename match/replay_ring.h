#pragma once
// The replay ring: the last 3072 physics sub-steps of the match as the screen
// shows them (ball, camera, and every figure's place and sprite cell), one
// entry per sub-step of every loop of the match. It is the only way from the
// match engine to the screen: the presentation draws, replays and stores
// highlights from it, never from the live records. The arrays live in
// core/match_arrays.h and core/match_globals.h, the index in frame.

// oldframe := frame, and the index after frame, which the caller stores in
// frame.
int next_frame();
// The ball into the entry at frame: place, height and sprite frame (the whole
// part of its roll phase, rounded down).
int update_ball_vectors();
// Every present player of both sides, slots 1 .. 11 + bench size, into the
// entry at frame: place, the facing rounded half away from zero as the sprite
// column, and |floor(run phase)| as the sprite row.
int update_team_vectors();

// Match set-up: every ball entry at the centre spot with frame 0, every
// camera entry at the top of the image, centred across it for the display.
void reset_ring_entries();
// Match set-up: a fresh record for each used slot of both sides in every
// entry; slot 0 and the slots above the bench keep what they hold.
void reset_ring_figures();
