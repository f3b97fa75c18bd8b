#include "fixtures.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>
#include <stdlib.h>
#include <vorbis/vorbisenc.h>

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
  void TearDown() override {
    if (!made.empty()) std::filesystem::remove_all(made);
  }
  std::string made;
};

FolderCleanup* g_cleanup = static_cast<FolderCleanup*>(::testing::AddGlobalTestEnvironment(new FolderCleanup));

void check(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("fixture: " + what);
}

}  // namespace

const std::string& folder() {
  if (g_cleanup->made.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zs_display_XXXXXX").string();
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
    for (std::uint32_t c : spec.palette) {
      plte.push_back(png_color{png_byte(c >> 16), png_byte(c >> 8), png_byte(c)});
      alpha.push_back(png_byte(c >> 24));
      any_alpha = any_alpha || (c >> 24) != 255;
    }
    png_set_PLTE(png, info, plte.data(), static_cast<int>(plte.size()));
    if (any_alpha) png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
  }
  png_write_info(png, info);
  std::size_t row_bytes = spec.data.size() / static_cast<std::size_t>(spec.height);
  for (int y = 0; y < spec.height; ++y)
    png_write_row(png, const_cast<png_bytep>(spec.data.data() + static_cast<std::size_t>(y) * row_bytes));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  check(std::fclose(f) == 0, "cannot close " + file);
}

void write_rgba_png(const std::string& file, int width, int height, const std::vector<std::uint32_t>& argb) {
  PngSpec spec{width, height, PNG_COLOR_TYPE_RGB_ALPHA, 8, {}, {}};
  for (std::uint32_t c : argb)
    spec.data.insert(spec.data.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c), std::uint8_t(c >> 24)});
  write_png(file, spec);
}

void write_rgb_png(const std::string& file, int width, int height, const std::vector<std::uint32_t>& argb) {
  PngSpec spec{width, height, PNG_COLOR_TYPE_RGB, 8, {}, {}};
  for (std::uint32_t c : argb) spec.data.insert(spec.data.end(), {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
  write_png(file, spec);
}

void write_jpeg(const std::string& file, int width, int height, std::uint32_t rgb, int quality) {
  std::FILE* f = std::fopen(file.c_str(), "wb");
  check(f != nullptr, "cannot write " + file);
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), {JSAMPLE(rgb >> 16), JSAMPLE(rgb >> 8), JSAMPLE(rgb)});
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  check(std::fclose(f) == 0, "cannot close " + file);
}

void write_ogg(const std::string& file, const std::vector<std::int16_t>& samples, int channels, int rate) {
  std::ofstream out(file, std::ios::binary);
  check(bool(out), "cannot write " + file);
  vorbis_info vi;
  vorbis_info_init(&vi);
  check(vorbis_encode_init_vbr(&vi, channels, rate, 0.4f) == 0, "vorbis encoder set-up");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 1);
  ogg_packet header, comments, codes;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codes);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codes);
  ogg_page page;
  auto write_page = [&] {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  while (ogg_stream_flush(&os, &page)) write_page();
  const long frames = static_cast<long>(samples.size()) / channels;
  constexpr long kBlock = 1024;
  bool eos = false;
  bool ended = false;
  for (long done = 0; !eos;) {
    long n = std::min(kBlock, frames - done);
    if (ended) {
      while (ogg_stream_flush(&os, &page)) write_page();
      break;
    }
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = samples[static_cast<std::size_t>((done + i) * channels + c)] / 32768.0f;
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      done += n;
    } else {
      vorbis_analysis_wrote(&vd, 0);
      ended = true;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) {
          write_page();
          if (ogg_page_eos(&page)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  check(bool(out.flush()), "cannot finish " + file);
}

std::vector<std::uint8_t> read_bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fixtures
