// espeak-ng runs as a child process with a fixed argument list and an empty
// environment (no shell, nothing from outside changes what it does) and
// writes a WAV stream to a pipe. Its output is the same byte for byte on
// every run with the same arguments, so the generated files repeat too.
#include "datagen/sounds_speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "datagen/sounds_dsp.h"

namespace datagen::sound {

namespace {

const char* const espeak_program = ZS_ESPEAK_PATH;

[[noreturn]] void fail(const std::string& why) { throw std::runtime_error("espeak-ng: " + why); }

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// The samples of a 16-bit mono PCM WAV stream. A stream written to a pipe
// carries a placeholder data length, so the data runs to the end of what
// was read.
std::vector<double> wav_samples(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    fail("did not write a WAV stream");
  }
  bool format_ok = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = le32(bytes, at + 4);
    const size_t body = at + 8;
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
      format_ok = le16(bytes, body) == 1 && le16(bytes, body + 2) == 1 && le32(bytes, body + 4) == speech_rate &&
                  le16(bytes, body + 14) == 16;
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      if (!format_ok) {
        fail("wrote a WAV stream that is not 16-bit mono at 22050 Hz");
      }
      const size_t end = body + std::min<size_t>(size, bytes.size() - body) / 2 * 2;
      std::vector<double> samples;
      samples.reserve((end - body) / 2);
      for (size_t i = body; i < end; i += 2) {
        samples.push_back(double(int16_t(le16(bytes, i))) / 32768.0);
      }
      return samples;
    }
    at = body + size + (size & 1);
  }
  fail("wrote no sound data");
}

std::vector<uint8_t> run_espeak(std::vector<std::string> args) {
  if (access(espeak_program, X_OK) != 0) {
    fail(std::string("not found at ") + espeak_program + " (scripts/setup installs it)");
  }
  std::vector<char*> argv;
  for (std::string& a : args) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);
  char* empty_environment[] = {nullptr};

  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) {
    fail("cannot make a pipe");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, espeak_program, &actions, nullptr, argv.data(), empty_environment);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  std::vector<uint8_t> out;
  if (spawned == 0) {
    uint8_t buffer[16384];
    for (;;) {
      ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
      if (got > 0) {
        out.insert(out.end(), buffer, buffer + got);
      } else if (got == 0 || errno != EINTR) {
        break;
      }
    }
  }
  close(pipe_ends[0]);
  if (spawned != 0) {
    fail(std::string("cannot start: ") + std::strerror(spawned));
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fail("failed with status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1));
  }
  return out;
}

}  // namespace

std::vector<double> speak(const Speaker& speaker, const std::string& ssml) {
  std::vector<double> samples =
      wav_samples(run_espeak({espeak_program, "-m", "-v", speaker.voice, "-s", std::to_string(speaker.words_per_minute),
                              "-p", std::to_string(speaker.pitch), "--stdout", "<speak>" + ssml + "</speak>"}));
  if (samples.empty()) {
    fail("spoke nothing for \"" + ssml + "\"");
  }
  return samples;
}

}  // namespace datagen::sound
