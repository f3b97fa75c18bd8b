// Writes the match sounds into sfx/ and the commentary into
// sfx/commentary/. The chatter and the commentary are spoken by espeak-ng
// now, while the data is generated; everything else is synthesised. The
// sounds are built side by side on a few threads; each has its own fixed
// seeds, so the order they finish in changes nothing.
#include "datagen/sounds_match.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <thread>

#include "datagen/generators.h"

namespace datagen {

namespace sound {

void run_jobs(const std::vector<std::function<void()>>& jobs) {
  constexpr unsigned most_threads = 8;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, most_threads);
  std::vector<std::exception_ptr> errors(jobs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned k = 1; k < threads; ++k) {
    pool.emplace_back(work);
  }
  work();
  for (std::thread& t : pool) {
    t.join();
  }
  for (const std::exception_ptr& e : errors) {
    if (e) {
      std::rethrow_exception(e);
    }
  }
}

}  // namespace sound

void generate_match_sounds(const path& game_dir) {
  using namespace sound;
  const path sfx = game_dir / "sfx";
  // Made before the threads start, so that none of them races to make it; a
  // failure shows when the first file cannot be written.
  std::error_code ignored;
  std::filesystem::create_directories(sfx / "commentary", ignored);
  const Babble babble = record_babble();
  Track crowd(1, true);
  std::vector<std::vector<double>> voices(commentary_lines.size());
  std::vector<std::function<void()>> jobs{
      [&] {
        crowd = crowd_loop(babble);
        write_sound(sfx / "crowd.ogg", crowd, 1, half_rate);
      },
      [&] { write_sound(sfx / "homegoal.ogg", goal_roar_sound(babble), 2); },
      [&] { write_sound(sfx / "chant.ogg", chant_sound(), 1, half_rate); },
      [&] { write_sound(sfx / "intro.ogg", intro_sound(babble), 2); },
      [&] { write_sound(sfx / "missgoal.ogg", near_miss_sound(), 2); },
      [&] {
        write_sound(sfx / "bounce.ogg", bounce_sound(), 1);
        write_sound(sfx / "kick.ogg", kick_sound(), 1);
        write_sound(sfx / "whistle.ogg", whistle_sound(), 1);
        write_sound(sfx / "endgame.ogg", final_whistle_sound(), 1);
      },
  };
  for (size_t i = 0; i < commentary_lines.size(); ++i) {
    jobs.push_back([&voices, i] { voices[i] = commentary_voice(commentary_lines[i]); });
  }
  run_jobs(jobs);
  // The commentary goes over stretches of the finished crowd.
  jobs.clear();
  for (size_t i = 0; i < commentary_lines.size(); ++i) {
    jobs.push_back([&, i] {
      write_sound(sfx / "commentary" / commentary_lines[i].file, commentary_sound(voices[i], crowd, int(i)), 1);
    });
  }
  run_jobs(jobs);
}

}  // namespace datagen
