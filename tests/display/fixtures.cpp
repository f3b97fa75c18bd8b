/*
 * Gives the display tests their input files, written into one temporary folder that is made on
 * first use. Callers build a name with path() and pass it to a writer; failures in the folder and
 * PNG code here are thrown as std::runtime_error, so a test stops there rather than going on with
 * a bad file. write_png covers the PNG layouts that need exact control over depth and palette,
 * while RGBA, JPEG and Ogg output goes to the datagen writers. A googletest environment removes
 * the folder once the tests have run.
 */
#include "fixtures.h"

#include "datagen/writers.h"

#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fixtures {
namespace {

class FolderCleanup : public ::testing::Environment {
 public:
  // An empty name means that no test asked for a folder, so nothing is removed.
  void TearDown() override {
    if (!made.empty()) std::filesystem::remove_all(made);
  }
  std::string made;
};

// Registered during static initialisation, before the tests run. Googletest owns the environment
// and deletes it, so this pointer must not be deleted here.
FolderCleanup* g_cleanup = static_cast<FolderCleanup*>(::testing::AddGlobalTestEnvironment(new FolderCleanup));

void check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("fixture: " + what);
}

}  // namespace

const std::string& folder() {
  if (g_cleanup->made.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zs_display_XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so tmpl holds the real name afterwards. It
    // is stored only after success, which keeps the template itself from ever reaching remove_all.
    check(mkdtemp(tmpl.data()) != nullptr, "cannot make a temporary folder");
    g_cleanup->made = tmpl;
  }
  return g_cleanup->made;
}

std::string path(const std::string& name) { return folder() + "/" + name; }

void write_png(const std::string& file, const PngSpec& spec) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  check(f != nullptr, "cannot write " + file);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // An error inside libpng jumps back to this point, where the structures and the file are
  // released before the exception is thrown.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("fixture: libpng failed on " + file);
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, spec.width, spec.height, spec.bit_depth, spec.color_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!spec.palette.empty()) {
    std::vector<png_color> plte;
    std::vector<png_byte> alpha;
    bool any_alpha = false;
    // Each 0xAARRGGBB entry is split into a PLTE colour and a tRNS alpha.
    for (std::uint32_t c : spec.palette) {
      plte.push_back(png_color{png_byte(c >> 16), png_byte(c >> 8), png_byte(c)});
      alpha.push_back(png_byte(c >> 24));
      any_alpha = any_alpha || (c >> 24) != 255;
    }
    png_set_PLTE(png, info, plte.data(), static_cast<int>(plte.size()));
    if (any_alpha) png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
  }
  png_write_info(png, info);
  // The row size comes from the data itself, so data must hold height rows of equal length and
  // height must not be 0. Four pixels at 4 bits in one row are 2 bytes.
  std::size_t row_bytes = spec.data.size() / static_cast<std::size_t>(spec.height);
  for (int y = 0; y < spec.height; ++y)
    png_write_row(png, const_cast<png_bytep>(spec.data.data() + static_cast<std::size_t>(y) * row_bytes));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered output may fail only when it is flushed, so the close is checked too.
  check(std::fclose(f) == 0, "cannot close " + file);
}

void write_rgba_png(const std::string& file, int width, int height, const std::vector<std::uint32_t>& argb) {
  datagen::write_png_rgba(file, width, height, argb);
}

void write_rgb_png(const std::string& file, int width, int height, const std::vector<std::uint32_t>& argb) {
  PngSpec spec{width, height, PNG_COLOR_TYPE_RGB, 8, {}, {}};
  // The alpha byte is dropped, as this colour type has none.
  for (std::uint32_t c : argb) spec.data.insert(spec.data.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
  write_png(file, spec);
}

void write_jpeg(const std::string& file, int width, int height, std::uint32_t rgb, int quality) {
  datagen::write_jpeg(file, width, height, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), rgb),
                      quality);
}

void write_ogg(const std::string& file, const std::vector<std::int16_t>& samples, int channels, int rate) {
  datagen::write_ogg(file, rate, channels, samples);
}

std::vector<std::uint8_t> read_bytes(const std::string& file) {
  // A file that cannot be opened gives an empty vector, not an error.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fixtures
