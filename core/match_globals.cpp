/*
 * Defines the shared records of the match in play. The pointers and the entries of the pointer
 * arrays start null and the replay entries start empty, so set-up must fill them before use.
 */
#include "core/match_globals.h"

std::shared_ptr<t_ball> ball;
std::shared_ptr<t_match_status> match_status;
std::shared_ptr<t_camera> camera;
std::shared_ptr<t_grass> grass;
std::shared_ptr<t_wind> wind;
std::shared_ptr<t_sound> sound;
std::shared_ptr<t_channel> channel;
std::shared_ptr<t_function_key> function_key;
std::array<std::shared_ptr<t_coach>, side_count> coach;
std::array<std::shared_ptr<t_anim>, save_animation_count> anim;
std::array<std::shared_ptr<t_kframe>, kframe_slots> kframe;
std::array<std::shared_ptr<t_zeta>, zeta_max_size> vzeta;
array3<std::optional<t_ring_figure>, side_count, replay_frames, replay_slots> vplayer;
TListPtr<t_scorer> scorer_list;
TListPtr<t_crowd> crowd_list;
