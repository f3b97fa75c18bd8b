#pragma once
// The records of the match in play. Every match set-up makes them anew; the
// previous match's records go when their globals are replaced.
#include <array>
#include <memory>
#include <optional>

#include "core/coach.h"
#include "core/globals.h"
#include "core/match_records.h"
#include "core/types.h"
#include "platform/core/list.h"

inline constexpr int save_animation_count = 11;
inline constexpr int kframe_slots = 50;
// The sprite list of one drawn frame: the ball, every player of both sides,
// two goal tops, four corner flags and the two coaches with a bench of 5.
inline constexpr int zeta_max_size = 41;
// The replay ring: the last 3072 sub-steps (6.4 s), per side and slot 0..16;
// an entry without a figure is one that no match set-up has given one.
inline constexpr int replay_frames = 3072;
inline constexpr int replay_slots = 17;

extern std::shared_ptr<t_ball> ball;
extern std::shared_ptr<t_match_status> match_status;
extern std::shared_ptr<t_camera> camera;
extern std::shared_ptr<t_grass> grass;
extern std::shared_ptr<t_wind> wind;
extern std::shared_ptr<t_sound> sound;
extern std::shared_ptr<t_channel> channel;
extern std::shared_ptr<t_function_key> function_key;
extern std::array<std::shared_ptr<t_coach>, side_count> coach;
extern std::array<std::shared_ptr<t_anim>, save_animation_count> anim;
extern std::array<std::shared_ptr<t_kframe>, kframe_slots> kframe;
extern std::array<std::shared_ptr<t_zeta>, zeta_max_size> vzeta;
extern array3<std::optional<t_ring_figure>, side_count, replay_frames, replay_slots> vplayer;
extern TListPtr<t_scorer> scorer_list;  // one record per goal, in goal order
extern TListPtr<t_crowd> crowd_list;
