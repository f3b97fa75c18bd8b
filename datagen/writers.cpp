/*
 * Turns text, pixels and sound samples into file bytes and puts them on disk. The writers build
 * their whole output in memory first and hand it to write_bytes, so input that is rejected or
 * fails to encode never touches the target file. The PNG and JPEG encoders each run in a small job
 * function that catches the library's longjmp and returns false; the caller then turns that into
 * an exception through fail. Sound takes its own path: encode_ogg pushes samples through the
 * Vorbis and Ogg state by state, and decode_ogg reads such bytes back from memory.
 */
#include "datagen/writers.h"

#include <jpeglib.h>
#include <png.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <stdexcept>

namespace datagen {

namespace {

// Being noreturn, it lets callers use it as a guard: the code after a failed check can rely on the
// condition holding.
[[noreturn]] void fail(const path& file, const std::string& why) {
  throw std::runtime_error("cannot write " + file.string() + ": " + why);
}

// Both sides are widened to size_t before multiplying, so a large image cannot overflow int. A 3
// by 2 image must come with exactly 6 pixels.
void check_size(const path& file, int w, int h, size_t have) {
  if (w <= 0 || h <= 0 || have != size_t(w) * size_t(h)) {
    fail(file, "image size does not match its pixels");
  }
}

// ---- PNG ------------------------------------------------------------------
// libpng reports errors by longjmp, so the encoder keeps nothing but plain
// data in the frame that calls setjmp and hands the bytes back afterwards.

constexpr size_t png_message_size = 200;

// Borrows everything it points to, so the vectors behind rows, palette, trans and out must outlive
// run_png_job. A null palette or trans means that chunk is left out.
struct PngJob {
  int w, h;
  int color_type;
  const png_color* palette;
  int palette_size;
  const png_byte* trans;
  int trans_size;
  png_bytep const* rows;
  std::vector<uint8_t>* out;
  char message[png_message_size];
};

// libpng calls this with successive pieces of the encoded stream; the job comes back through the
// pointer given to png_set_write_fn.
void png_append(png_structp png, png_bytep data, png_size_t size) {
  auto* job = static_cast<PngJob*>(png_get_io_ptr(png));
  try {
    job->out->insert(job->out->end(), data, data + size);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

// The bytes go to a vector, so there is nothing to flush. It still has to be supplied: given a
// null flush function, libpng falls back to its default, which treats the job pointer as a FILE.
void png_flush_nothing(png_structp) {}

// libpng requires that an error handler never returns. The message is copied into the job first,
// cut to fit the array, because the jump carries no text.
void png_error_jump(png_structp png, png_const_charp msg) {
  auto* job = static_cast<PngJob*>(png_get_error_ptr(png));
  std::snprintf(job->message, sizeof job->message, "%s", msg);
  png_longjmp(png, 1);
}

void png_warning_ignore(png_structp, png_const_charp) {}

bool run_png_job(PngJob* job) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, job, png_error_jump, png_warning_ignore);
  if (png == nullptr) {
    std::snprintf(job->message, sizeof job->message, "out of memory");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(job->message, sizeof job->message, "out of memory");
    return false;
  }
  // Returns 0 when set up and non-zero when an error jumps back here. png and info are assigned
  // before this point and not changed until the final destroy, so their values are still defined
  // after the jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, job, png_append, png_flush_nothing);
  png_set_IHDR(png, info, png_uint_32(job->w), png_uint_32(job->h), 8, job->color_type, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Palette and transparency must be registered before png_write_info, which writes the chunks
  // that precede the image data.
  if (job->palette != nullptr) {
    png_set_PLTE(png, info, job->palette, job->palette_size);
  }
  if (job->trans != nullptr) {
    png_set_tRNS(png, info, job->trans, job->trans_size, nullptr);
  }
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(job->rows));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Takes the job by value and fills in the rows, output and message itself; the caller sets the
// size, colour type and palette. Rows are packed without padding: at width 3 and 4 bytes per
// pixel, row 2 starts at byte 24.
std::vector<uint8_t> encode_png(const path& file, PngJob job, std::vector<uint8_t>& pixels,
                                int bytes_per_pixel) {
  std::vector<png_bytep> rows(size_t(job.h));
  for (int y = 0; y < job.h; ++y) {
    rows[size_t(y)] = pixels.data() + size_t(y) * size_t(job.w) * size_t(bytes_per_pixel);
  }
  std::vector<uint8_t> out;
  job.rows = rows.data();
  job.out = &out;
  job.message[0] = '\0';
  if (!run_png_job(&job)) {
    fail(file, std::string("PNG encoding failed: ") + job.message);
  }
  return out;
}

// ---- JPEG -----------------------------------------------------------------

struct JpegError {
  // Must stay the first member: jpeg_error_jump gets only a pointer to this manager and casts it
  // back to the whole JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// Replaces libjpeg's default error_exit, which would end the process.
void jpeg_error_jump(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  std::longjmp(err->jump, 1);
}

// On success buffer holds memory allocated by libjpeg, and the caller must release it with free.
struct JpegJob {
  int w, h, quality;
  const uint8_t* rgb;
  unsigned char* buffer;
  unsigned long size;
};

bool run_jpeg_job(JpegJob* job) {
  jpeg_compress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpeg_error_jump;
  // A null buffer with size 0 tells jpeg_mem_dest to allocate the output itself and enlarge it as
  // needed.
  job->buffer = nullptr;
  job->size = 0;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::free(job->buffer);
    job->buffer = nullptr;
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &job->buffer, &job->size);
  cinfo.image_width = JDIMENSION(job->w);
  cinfo.image_height = JDIMENSION(job->h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set before; they also reset the tables and
  // options, so quality and coding choices come after.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, job->quality, TRUE);
  // Computes Huffman tables for this image instead of using the standard ones, giving a smaller
  // file for an extra pass.
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  // jpeg_write_scanlines advances next_scanline, which is what moves the loop on.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(job->rgb + size_t(cinfo.next_scanline) * size_t(job->w) * 3);
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  // Only after this call do the job's buffer and size describe the complete image.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

// ---- Ogg Vorbis -----------------------------------------------------------

// Any fixed number will do; it only has to be the same on every run.
constexpr int ogg_serial_number = 0x5A5A2024;
constexpr float vorbis_quality = 0.4f;
constexpr int encode_chunk_frames = 1024;

// An ogg_page only points into the stream's own storage, which later calls reuse, so header and
// body are copied at once.
void append_page(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

void write_bytes(const path& file, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  // A bare file name has no parent, and there is then no folder to create. Folders that already
  // exist are not an error.
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
      fail(file, "cannot create folder " + file.parent_path().string() + " (" + ec.message() + ")");
    }
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    fail(file, "cannot open for writing");
  }
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing before the check matters: buffered data may reach the disk only now, and a full disk
  // would show up here.
  out.close();
  if (!out) {
    fail(file, "write failed");
  }
}

void write_text8(const path& file, const std::vector<std::string>& lines) {
  std::vector<uint8_t> bytes;
  for (const std::string& line : lines) {
    bytes.insert(bytes.end(), line.begin(), line.end());
    bytes.push_back('\r');
    bytes.push_back('\n');
  }
  write_bytes(file, bytes);
}

// Units are written low byte first, so 0x20AC becomes AC 20. Surrogate pairs pass through as two
// units, unchecked.
void write_text16(const path& file, const std::vector<std::u16string>& lines) {
  std::vector<uint8_t> bytes{0xFF, 0xFE};
  auto put = [&bytes](char16_t unit) {
    bytes.push_back(uint8_t(unit & 0xFF));
    bytes.push_back(uint8_t(unit >> 8));
  };
  for (const std::u16string& line : lines) {
    for (char16_t unit : line) {
      put(unit);
    }
    put(u'\r');
    put(u'\n');
  }
  write_bytes(file, bytes);
}

// PNG wants the bytes in R, G, B, A order, so 0x80FF4020 is stored as FF 40 20 80.
void write_png_rgba(const path& file, int w, int h, const std::vector<uint32_t>& argb) {
  check_size(file, w, h, argb.size());
  std::vector<uint8_t> pixels(argb.size() * 4);
  for (size_t i = 0; i < argb.size(); ++i) {
    uint32_t c = argb[i];
    pixels[4 * i + 0] = uint8_t(c >> 16);
    pixels[4 * i + 1] = uint8_t(c >> 8);
    pixels[4 * i + 2] = uint8_t(c);
    pixels[4 * i + 3] = uint8_t(c >> 24);
  }
  PngJob job{};
  job.w = w;
  job.h = h;
  job.color_type = PNG_COLOR_TYPE_RGB_ALPHA;
  write_bytes(file, encode_png(file, job, pixels, 4));
}

void write_png_indexed(const path& file, int w, int h, const std::vector<uint8_t>& indices,
                       const std::vector<uint32_t>& palette_argb) {
  check_size(file, w, h, indices.size());
  if (palette_argb.empty() || palette_argb.size() > 256) {
    fail(file, "a palette needs 1 to 256 entries");
  }
  // Checked up front so that a bad index is reported by name rather than ending up in the file.
  for (uint8_t index : indices) {
    if (index >= palette_argb.size()) {
      fail(file, "pixel index outside the palette");
    }
  }
  std::vector<png_color> palette(palette_argb.size());
  std::vector<png_byte> alpha(palette_argb.size());
  bool translucent = false;
  for (size_t i = 0; i < palette_argb.size(); ++i) {
    uint32_t c = palette_argb[i];
    palette[i] = png_color{png_byte(c >> 16), png_byte(c >> 8), png_byte(c)};
    alpha[i] = png_byte(c >> 24);
    translucent = translucent || alpha[i] != 255;
  }
  // tRNS may stop after the last entry that is not opaque.
  int trans_size = int(alpha.size());
  // Entries beyond the end of tRNS count as opaque. Alphas 0, 255, 128, 255, 255 shrink to a
  // length of 3; the 255 in the middle has to stay. An all-opaque palette reaches 0, and then
  // trans is never set.
  while (trans_size > 0 && alpha[size_t(trans_size) - 1] == 255) {
    --trans_size;
  }
  // encode_png takes its pixels as a non-const reference, hence the copy.
  std::vector<uint8_t> pixels(indices);
  PngJob job{};
  job.w = w;
  job.h = h;
  job.color_type = PNG_COLOR_TYPE_PALETTE;
  job.palette = palette.data();
  job.palette_size = int(palette.size());
  if (translucent) {
    job.trans = alpha.data();
    job.trans_size = trans_size;
  }
  write_bytes(file, encode_png(file, job, pixels, 1));
}

void write_jpeg(const path& file, int w, int h, const std::vector<uint32_t>& argb, int quality) {
  check_size(file, w, h, argb.size());
  if (quality < 1 || quality > 100) {
    fail(file, "JPEG quality must be 1 to 100");
  }
  std::vector<uint8_t> rgb(argb.size() * 3);
  for (size_t i = 0; i < argb.size(); ++i) {
    rgb[3 * i + 0] = uint8_t(argb[i] >> 16);
    rgb[3 * i + 1] = uint8_t(argb[i] >> 8);
    rgb[3 * i + 2] = uint8_t(argb[i]);
  }
  JpegJob job{w, h, quality, rgb.data(), nullptr, 0};
  if (!run_jpeg_job(&job)) {
    fail(file, "JPEG encoding failed");
  }
  // The library's buffer comes from malloc, so it is copied into a vector and released with free,
  // not delete.
  std::vector<uint8_t> bytes(job.buffer, job.buffer + job.size);
  std::free(job.buffer);
  write_bytes(file, bytes);
}

std::vector<uint8_t> encode_ogg(const path& file, int rate, int channels, const std::vector<int16_t>& interleaved) {
  if (rate <= 0 || channels < 1 || channels > 2 || interleaved.size() % size_t(channels) != 0) {
    fail(file, "bad sound layout");
  }
  vorbis_info vi;
  vorbis_info_init(&vi);
  // The Vorbis structs have no destructors, so vi is cleared by hand before fail throws.
  if (vorbis_encode_init_vbr(&vi, channels, rate, vorbis_quality) != 0) {
    vorbis_info_clear(&vi);
    fail(file, "the Vorbis encoder refused the format");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, ogg_serial_number);

  std::vector<uint8_t> out;
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  // Flushing forces the three header packets out now, because Vorbis requires the audio to begin
  // on a fresh page.
  while (ogg_stream_flush(&os, &page) != 0) {
    append_page(out, page);
  }

  const size_t frames = interleaved.size() / size_t(channels);
  size_t done = 0;
  bool finished = false;
  // Feeds the sound in chunks: 2500 frames go in as 1024, 1024 and 452, then a pass with n = 0
  // announces the end. Empty input goes straight to that last pass.
  while (!finished) {
    size_t n = std::min<size_t>(encode_chunk_frames, frames - done);
    if (n == 0) {
      // Writing 0 samples marks the end of the stream, which lets the encoder drain what it holds
      // and flag its last packet.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      // The encoder wants one float array per channel, so the interleaved samples are split here.
      // Dividing by 32768 maps -32768 to -1.0 and keeps 32767 just below 1.0.
      float** buffer = vorbis_analysis_buffer(&vd, int(n));
      for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < channels; ++c) {
          buffer[c][i] = float(interleaved[(done + i) * size_t(channels) + size_t(c)]) / 32768.0f;
        }
      }
      vorbis_analysis_wrote(&vd, int(n));
      done += n;
    }
    // One chunk may yield no block or several, so each stage is drained before more samples are
    // added: blocks, then packets, then full pages.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet) != 0) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) {
          append_page(out, page);
          if (ogg_page_eos(&page) != 0) {
            finished = true;
          }
        }
      }
    }
    // If the end was announced but no page with the end flag came out, write whatever is pending
    // and stop; otherwise the loop would keep submitting empty chunks.
    if (n == 0 && !finished) {
      while (ogg_stream_flush(&os, &page) != 0) {
        append_page(out, page);
      }
      finished = true;
    }
  }

  // Torn down in reverse order of setup, since the block and the analysis state refer to the
  // structs set up before them.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

void write_ogg(const path& file, int rate, int channels, const std::vector<int16_t>& interleaved) {
  write_bytes(file, encode_ogg(file, rate, channels, interleaved));
}

std::vector<int16_t> decode_ogg(const path& file, const std::vector<uint8_t>& bytes) {
  struct Reader {
    const std::vector<uint8_t>& bytes;
    size_t at;
  } reader{bytes, 0};
  // Follows fread: it returns whole items, not bytes, and 0 at the end. With 10 bytes left, a
  // request for 5 items of 4 bytes copies 8 and returns 2. The size test avoids a division by
  // zero.
  auto read = [](void* out, size_t size, size_t count, void* source) -> size_t {
    auto* r = static_cast<Reader*>(source);
    const size_t items = size == 0 ? 0 : std::min(count, (r->bytes.size() - r->at) / size);
    if (items > 0) std::memcpy(out, r->bytes.data() + r->at, items * size);
    r->at += items * size;
    return items;
  };
  // Read straight through: no seeking, so no callbacks for it.
  const ov_callbacks callbacks{read, nullptr, nullptr, nullptr};
  OggVorbis_File vf;
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, callbacks) != 0) fail(file, "the Vorbis decoder cannot open it");
  std::vector<int16_t> samples;
  char buffer[4096];
  int section = 0;
  long got = 0;
  // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. ov_read may return less
  // than a full buffer, so the vector grows by what came back; 0 means the end and a negative
  // value an error.
  while ((got = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    const size_t old = samples.size();
    samples.resize(old + size_t(got) / 2);
    std::memcpy(samples.data() + old, buffer, size_t(got) / 2 * 2);
  }
  // Cleared before the error check, so the decoder's memory is released even when fail throws.
  ov_clear(&vf);
  if (got < 0) fail(file, "the Vorbis decoder failed on it");
  return samples;
}

}  // namespace datagen
