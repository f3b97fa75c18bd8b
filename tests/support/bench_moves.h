#pragma once
// A coach's moves on the bench panels as the frames of keys he holds, one
// frame per pass of the bench (one tick each under the virtual clock):
//   d / u  the stick down / up for two frames, then let go (one step)
//   f      fire 1 tapped (confirm)
//   h      fire 1 held for five frames, not let go
//   l / r  the stick pushed left / right for two frames, then let go for two
//          (a shorter let-go is a spike the input filter drops: the next
//          push would not read as new)
//   .      one frame with nothing held
//   s      nothing held, and a snapshot of the frame just shown
#include <string>
#include <vector>

#include "core/input_records.h"
#include "platform/headless/headless.h"

namespace bench_moves {

struct held {
  std::vector<int> keys;
  bool snap = false;
};

inline std::vector<held> frames_of(const std::string& moves, const t_key_set& k) {
  std::vector<held> out;
  const auto stick_move = [&out](int stick, int let_go) {
    out.push_back({{stick}});
    out.push_back({{stick}});
    for (int i = 0; i < let_go; ++i) out.push_back({});
  };
  for (char m : moves) {
    switch (m) {
      case 'd':
      case 'u':
        stick_move(m == 'd' ? k.down : k.up, 1);
        break;
      case 'f':
        out.push_back({{k.fire1}});
        out.push_back({});
        break;
      case 'h':
        for (int i = 0; i < 5; ++i) out.push_back({{k.fire1}});
        break;
      case 'l':
      case 'r':
        stick_move(m == 'l' ? k.left : k.right, 2);
        break;
      case '.':
        out.push_back({});
        break;
      case 's':
        out.push_back({{}, true});
        break;
      default:
        break;
    }
  }
  return out;
}

// Every key of the set let go.
inline void release(const t_key_set& k) {
  for (int code : {k.up, k.down, k.left, k.right, k.fire1, k.fire2}) headless::set_key(code, false);
}

// The keys of one frame held (after release()).
inline void hold(const held& h) {
  for (int code : h.keys) headless::set_key(code, true);
}

}  // namespace bench_moves
