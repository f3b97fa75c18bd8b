// Image and pixmap loading, masks, and pixel access.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "fixtures.h"
#include "platform/core/bank.h"
#include "platform/core/files.h"
#include "platform/core/stream_io.h"
#include "platform/gfx/codecs.h"
#include "platform/gfx/platform_gfx.h"
#include "platform/headless/headless.h"

namespace {

// Each test starts with a 16 x 16 screen. pixels_of() returns frame 0 row by row as 0xAARRGGBB. It
// reads through LockImage, which parts an image from any other that shares its pixmap, so it is
// not a neutral look at a shared image.
class Images : public ::testing::Test {
 protected:
  void SetUp() override { headless::init(16, 16); }
  static std::vector<std::uint32_t> pixels_of(const TImage& img) {
    std::vector<std::uint32_t> out;
    TPixmap pm = LockImage(img);
    for (int y = 0; y < PixmapHeight(pm); ++y)
      for (int x = 0; x < PixmapWidth(pm); ++x) out.push_back(static_cast<std::uint32_t>(ReadPixel(pm, x, y)));
    UnlockImage(img);
    return out;
  }
};

// Four pixels in row order for a 2 x 2 image: opaque, half transparent, fully transparent and
// opaque. The third is white under alpha 0, so a loader that drops or premultiplies the colour of
// transparent pixels fails the comparison.
const std::vector<std::uint32_t> kQuad = {0xFFE20020, 0x80102030, 0x00FFFFFF, 0xFF01FFC6};

TEST_F(Images, RgbaPngKeepsEveryValue) {
  std::string file = fixtures::path("rgba.png");
  fixtures::write_rgba_png(file, 2, 2, kQuad);
  TImage img = LoadImage(file);
  ASSERT_TRUE(img);
  EXPECT_EQ(ImageWidth(img), 2);
  EXPECT_EQ(ImageHeight(img), 2);
  EXPECT_EQ(pixels_of(img), kQuad);
  // The path is widened character by character, which is right as long as it is plain ASCII.
  EXPECT_EQ(pixels_of(LoadImage(std::u16string(file.begin(), file.end()))), kQuad);
}

TEST_F(Images, MaskedLoadClearsAlphaOfTheMaskColourInForce) {
  std::string file = fixtures::path("masked.png");
  // The middle pixel differs from the mask colour by one step of blue, so it shows that the match
  // is exact.
  fixtures::write_rgb_png(file, 3, 1, {0xFF0000FF, 0xFF0000FE, 0xFF0000FF});
  SetMaskColor(0, 0, 255);
  TImage masked = LoadImage(file, MASKEDIMAGE | DYNAMICIMAGE);
  // Masking clears only the alpha: the blue stays in the pixel as 0x000000FF.
  EXPECT_EQ(pixels_of(masked), (std::vector<std::uint32_t>{0x000000FF, 0xFF0000FE, 0x000000FF}));
  EXPECT_EQ(pixels_of(LoadImage(file, 0)), (std::vector<std::uint32_t>{0xFF0000FF, 0xFF0000FE, 0xFF0000FF}));
  // Drawn with mask blending, the masked pixels let the screen through.
  SetClsColor(9, 9, 9);
  Cls();
  DrawImage(masked, 0, 0);
  auto fb = headless::framebuffer();
  EXPECT_EQ(fb.at(0, 0), 0xFF090909u);
  EXPECT_EQ(fb.at(1, 0), 0xFF0000FEu);
}

TEST_F(Images, LoadsFromABankStream) {
  std::string file = fixtures::path("bank.png");
  fixtures::write_rgba_png(file, 2, 2, kQuad);
  // As the game decodes palette-edited images: the file copied into a bank.
  TBank bank = CreateBank(0);
  TStream in_bank = CreateBankStream(bank);
  ASSERT_TRUE(CopyStream(ReadStream(file), in_bank));
  // The copy leaves the stream at its end, so it has to go back to the start before the image is
  // decoded.
  SeekStream(in_bank, 0);
  TImage img = LoadImage(in_bank, MASKEDIMAGE);
  ASSERT_TRUE(img);
  EXPECT_EQ(pixels_of(img), kQuad);  // the mask colour, black, is in none of them
  // A new stream on the same bank has its own position and starts at the first byte.
  EXPECT_TRUE(LoadPixmap(CreateBankStream(bank)));
}

TEST_F(Images, PngColourTypes) {
  struct Case {
    const char* name;
    fixtures::PngSpec spec;
    std::vector<std::uint32_t> want;
  };
  // Samples are packed from the high bits down. At 4 bits, 0x01 0x23 holds the indices 0, 1, 2, 3;
  // at 2 bits, 0x1B is 00 01 10 11, so its last index, 3, lies past a palette of three. At 1 bit,
  // 0x40 begins 0, 1, 0 and 0xA0 begins 1, 0, 1; the remaining bits are padding. The 16-bit case
  // has zero low bytes, so the high bytes alone give the 8-bit result.
  const Case cases[] = {
      {"indexed, 4 bits, tRNS",
       {4, 1, PNG_COLOR_TYPE_PALETTE, 4, {0x01, 0x23}, {0xFF112233, 0x00445566, 0x80778899, 0xFFAABBCC}},
       {0xFF112233, 0x00445566, 0x80778899, 0xFFAABBCC}},
      {"indexed, 8 bits, opaque", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {0xFF000000, 0xFFE20020}},
       {0xFFE20020, 0xFF000000}},
      // Past the palette libpng gives opaque black.
      {"indexed, 2 bits, tRNS, index past the palette",
       {4, 1, PNG_COLOR_TYPE_PALETTE, 2, {0x1B}, {0x40102030, 0xFF405060, 0xFF708090}},
       {0x40102030, 0xFF405060, 0xFF708090, 0xFF000000}},
      {"indexed, 1 bit, index past the palette", {3, 1, PNG_COLOR_TYPE_PALETTE, 1, {0x40}, {0xFF123456}},
       {0xFF123456, 0xFF000000, 0xFF123456}},
      {"indexed, 8 bits, index past the palette and tRNS", {2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 9}, {0x80123456}},
       {0x80123456, 0xFF000000}},
      {"grey, 8 bits", {2, 1, PNG_COLOR_TYPE_GRAY, 8, {0x00, 0x7F}, {}}, {0xFF000000, 0xFF7F7F7F}},
      {"grey, 1 bit", {3, 1, PNG_COLOR_TYPE_GRAY, 1, {0xA0}, {}}, {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF}},
      {"grey and alpha", {1, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {0x40, 0x80}, {}}, {0x80404040}},
      {"rgb, 16 bits", {1, 1, PNG_COLOR_TYPE_RGB, 16, {0x12, 0x00, 0x34, 0x00, 0x56, 0x00}, {}}, {0xFF123456}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = fixtures::path("types.png");
    fixtures::write_png(file, c.spec);
    TPixmap pm = LoadPixmap(file);
    ASSERT_TRUE(pm);
    std::vector<std::uint32_t> got;
    // Reading row 0 is enough because every case is one row high.
    for (int x = 0; x < PixmapWidth(pm); ++x) got.push_back(static_cast<std::uint32_t>(ReadPixel(pm, x, 0)));
    EXPECT_EQ(got, c.want);
  }
}

TEST_F(Images, JpegDecodesOpaque) {
  std::string file = fixtures::path("flat.jpg");
  fixtures::write_jpeg(file, 24, 16, 0x3C78B4, 100);
  TImage img = LoadImage(file, MASKEDIMAGE);
  ASSERT_TRUE(img);
  EXPECT_EQ(ImageWidth(img), 24);
  EXPECT_EQ(ImageHeight(img), 16);
  for (std::uint32_t p : pixels_of(img)) {
    EXPECT_EQ(p >> 24, 255u);
    // JPEG is lossy even at quality 100, so each channel may be off by 2, while the alpha must be
    // exactly 255.
    EXPECT_NEAR(static_cast<int>((p >> 16) & 255), 0x3C, 2);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 255), 0x78, 2);
    EXPECT_NEAR(static_cast<int>(p & 255), 0xB4, 2);
  }
}

TEST_F(Images, MissingOrBrokenFilesGiveNothing) {
  std::string junk = fixtures::path("junk.png");
  std::FILE* j = std::fopen(junk.c_str(), "wb");
  // The PNG signature is correct and what follows is not a chunk, so the failure has to be found
  // after the file type is recognised.
  std::fputs("\x89PNG\r\n\x1a\n not really", j);
  std::fclose(j);
  std::string cut = fixtures::path("cut.png");
  fixtures::write_rgba_png(cut, 2, 2, kQuad);
  auto bytes = fixtures::read_bytes(cut);
  // The last 20 bytes are the 12-byte IEND chunk and the final 8 bytes of the chunk before it, so
  // the header is still good and the damage shows only late in the decode.
  bytes.resize(bytes.size() - 20);
  std::FILE* f = std::fopen(cut.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);

  // The folder stands for a path that exists but is no file. The sound loader is given the same
  // paths, so picture data must not pass for sound either.
  for (const std::string& p : {fixtures::path("missing.png"), fixtures::folder(), junk, cut}) {
    SCOPED_TRACE(p);
    EXPECT_FALSE(LoadImage(p));
    EXPECT_FALSE(LoadPixmap(p));
    EXPECT_FALSE(LoadSound(p));
  }
  EXPECT_FALSE(LoadImage(TStream{}));
}

// The file with the colours of its PLTE chunk replaced, the chunk's CRC
// made right unless told otherwise.
std::vector<std::uint8_t> with_palette(std::vector<std::uint8_t> png, const std::vector<std::uint32_t>& rgb,
                                       bool right_crc = true) {
  // Reads a 32-bit number with its high byte first, as PNG stores lengths.
  const auto be = [&](std::size_t at) {
    return std::uint32_t(png[at]) << 24 | std::uint32_t(png[at + 1]) << 16 | std::uint32_t(png[at + 2]) << 8 | png[at + 3];
  };
  // Chunks start after the 8-byte signature. Each is a 4-byte length, a 4-byte type, the data and
  // a 4-byte CRC, hence 12 bytes plus the data. A 13-byte IHDR at 8 puts the next chunk at 33.
  for (std::size_t at = 8; at + 12 <= png.size(); at += 12 + be(at)) {
    if (std::memcmp(&png[at + 4], "PLTE", 4) != 0) continue;
    // Only the first rgb.size() entries change, and the caller must not pass more than the chunk
    // has. The tRNS chunk is untouched, so every entry keeps its alpha.
    for (std::size_t i = 0; i < rgb.size(); ++i) {
      png[at + 8 + 3 * i] = std::uint8_t(rgb[i] >> 16);
      png[at + 9 + 3 * i] = std::uint8_t(rgb[i] >> 8);
      png[at + 10 + 3 * i] = std::uint8_t(rgb[i]);
    }
    const std::uint32_t length = be(at);
    // The CRC covers the type and the data but not the length field, so it starts at offset 4 and
    // runs for 4 + length bytes.
    std::uint32_t crc = std::uint32_t(crc32(0, &png[at + 4], 4 + length));
    // One flipped bit is enough to make the checksum wrong while the colours stay as asked.
    if (!right_crc) crc ^= 1;
    for (int b = 0; b < 4; ++b) png[at + 8 + length + std::size_t(b)] = std::uint8_t(crc >> (24 - 8 * b));
    break;
  }
  return png;
}

std::vector<std::uint32_t> pixels_from(const std::vector<std::uint8_t>& png, int flags = -1) {
  TBank bank = CreateBank(0);
  bank->bytes = png;
  std::vector<std::uint32_t> out;
  // Negative flags choose the plain pixmap loader; any other value goes through LoadImage, where
  // masking applies. The palette test relies on a refused picture coming out of here as an empty
  // list.
  TPixmap pm = flags < 0 ? LoadPixmap(CreateBankStream(bank)) : LockImage(LoadImage(CreateBankStream(bank), flags));
  for (int y = 0; y < PixmapHeight(pm); ++y)
    for (int x = 0; x < PixmapWidth(pm); ++x) out.push_back(static_cast<std::uint32_t>(ReadPixel(pm, x, y)));
  return out;
}

// A palette image recoloured through its PLTE chunk, as the match recolours
// its sheets, comes out as the recoloured file would by itself, whether or
// not the decoder has just met the file in its old colours; a palette whose
// CRC is wrong is refused either way, and another picture of the same size
// and palette shows its own indices.
TEST_F(Images, RecolouredPaletteFilesDecodeAsTheirOwn) {
  const std::string file = fixtures::path("template.png");
  // Eight pixels that use each palette entry twice, at mirrored places: entry 1 is at positions 1
  // and 6.
  fixtures::write_png(file, {4, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 3, 3, 2, 1, 0},
                             {0x00112233, 0xFF445566, 0x80778899, 0xFFAABBCC}});
  const std::vector<std::uint8_t> original = fixtures::read_bytes(file);
  const std::vector<std::uint8_t> recoloured = with_palette(original, {0x010203, 0x040506, 0x070809, 0x0A0B0C});
  const std::vector<std::uint32_t> want = {0x00010203, 0xFF040506, 0x80070809, 0xFF0A0B0C,
                                           0xFF0A0B0C, 0x80070809, 0xFF040506, 0x00010203};
  for (bool met_before : {false, true}) {
    SCOPED_TRACE(met_before);
    // Forgetting first makes each pass start from a known state: in the first the recoloured file
    // comes without the original, in the second right after it.
    platform::gfx::forget_recent_palette_pictures();
    if (met_before) {
      EXPECT_EQ(pixels_from(original)[1], 0xFF445566u);
    }
    EXPECT_EQ(pixels_from(recoloured), want);
    // This follows a good decode of the same picture, so remembering the indices must not let the
    // wrong CRC through.
    EXPECT_TRUE(pixels_from(with_palette(original, {0x010203}, false)).empty());
    SetMaskColor(4, 5, 6);
    std::vector<std::uint32_t> masked = want;
    // The mask colour (4, 5, 6) is the new colour of entry 1, not its old one. Its two pixels lose
    // their alpha, so masking has to look at the recoloured palette.
    masked[1] = masked[6] = 0x00040506;
    EXPECT_EQ(pixels_from(recoloured, MASKEDIMAGE), masked);
  }
  // The same palette and dimensions with other indices.
  fixtures::write_png(file, {4, 2, PNG_COLOR_TYPE_PALETTE, 8, {1, 0, 3, 2, 2, 3, 0, 1},
                             {0x00112233, 0xFF445566, 0x80778899, 0xFFAABBCC}});
  const std::vector<std::uint8_t> other = fixtures::read_bytes(file);
  // With equal byte counts, the file size cannot be what tells the two pictures apart.
  ASSERT_EQ(other.size(), original.size());
  EXPECT_EQ(pixels_from(other), (std::vector<std::uint32_t>{0xFF445566, 0x00112233, 0xFFAABBCC, 0x80778899,
                                                            0x80778899, 0xFFAABBCC, 0x00112233, 0xFF445566}));
}

// The process's peak memory so far, in MB.
long peak_megabytes() {
  // Linux gives ru_maxrss in kilobytes. It is a high-water mark that does not fall when memory is
  // freed, so even a buffer that was released at once would show.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// Appends one PNG chunk: length, type, data and CRC, with both numbers high byte first. The type
// must be four characters long.
void put_chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
  const std::uint32_t length = std::uint32_t(data.size());
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(std::uint8_t(length >> shift));
  // The CRC starts at the type, so this offset is taken after the length has been written.
  const std::size_t from = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  const std::uint32_t crc = std::uint32_t(crc32(0, png.data() + from, uInt(png.size() - from)));
  for (int shift = 24; shift >= 0; shift -= 8) png.push_back(std::uint8_t(crc >> shift));
}

// A few bytes that declare a picture of width x height, with almost no data.
std::vector<std::uint8_t> tiny_png_claiming(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  for (std::uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) header.push_back(std::uint8_t(v >> shift));
  }
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, not interlaced
  put_chunk(png, "IHDR", header);
  // Each row is a filter byte plus four bytes a pixel. A 5 x 4 picture needs 21 * 4 = 84 bytes,
  // fewer than the cap of 100 below, so it is complete and loads. At 16384 x 16384 the cap leaves
  // 100 bytes of more than a gigabyte, and only the header claims the rest.
  const std::size_t rows = (1 + std::size_t(width) * 4) * height;
  std::vector<std::uint8_t> raw(std::min<std::size_t>(rows, 100), 0), packed(200);
  uLongf packed_size = uLongf(packed.size());
  compress2(packed.data(), &packed_size, raw.data(), uLong(raw.size()), 9);
  // compress2 sets packed_size to the bytes it used; the unused tail must not end up in the chunk.
  packed.resize(packed_size);
  put_chunk(png, "IDAT", packed);
  put_chunk(png, "IEND", {});
  return png;
}

// A small JPEG whose frame header is made to declare width x height.
std::vector<std::uint8_t> tiny_jpeg_claiming(int width, int height) {
  const std::string file = fixtures::path("claims.jpg");
  fixtures::write_jpeg(file, 8, 8, 0x336699, 90);
  std::vector<std::uint8_t> jpeg = fixtures::read_bytes(file);
  // The search starts after the two-byte start marker. In the frame header the marker is followed
  // by a 2-byte length and a 1-byte precision, so the height is at i + 5 and the width at i + 7,
  // both 16 bits with the high byte first.
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] != 0xFF || jpeg[i + 1] != 0xC0) continue;  // the baseline frame header
    jpeg[i + 5] = std::uint8_t(height >> 8), jpeg[i + 6] = std::uint8_t(height);
    jpeg[i + 7] = std::uint8_t(width >> 8), jpeg[i + 8] = std::uint8_t(width);
    break;
  }
  return jpeg;
}

// Declared sizes are refused before any pixel is allocated: a file of a few
// hundred bytes must not make the decoder clear a gigabyte.
TEST_F(Images, HugeDeclaredSizesAreRefusedBeforeAllocating) {
  const std::vector<std::uint8_t> png = tiny_png_claiming(16384, 16384);
  EXPECT_LT(png.size(), 200u);
  const std::vector<std::uint8_t> jpeg = tiny_jpeg_claiming(16384, 16384);
  // Taken after both files are built, so that making them does not count toward the growth.
  const long before = peak_megabytes();
  for (const auto* bytes : {&png, &jpeg}) {
    TBank bank = CreateBank(int(bytes->size()));
    std::memcpy(bank->bytes.data(), bytes->data(), bytes->size());
    EXPECT_FALSE(LoadPixmap(CreateBankStream(bank)));
  }
  EXPECT_LT(peak_megabytes() - before, 256) << "a huge picture was allocated";
  // The same bytes that declare a small picture are a good file.
  TBank bank = CreateBank(0);
  bank->bytes = tiny_png_claiming(5, 4);
  EXPECT_EQ(PixmapWidth(LoadPixmap(CreateBankStream(bank))), 5);
  // The largest size accepted here, 2^26 pixels; one more row is refused. It comes after the
  // memory check because creating it would raise the peak.
  EXPECT_EQ(CreatePixmap(8192, 8192)->width(), 8192);
  EXPECT_FALSE(CreatePixmap(8192, 8193));
}

TEST_F(Images, WritePixelShowsAtTheNextDraw) {
  std::string file = fixtures::path("opaque.png");
  fixtures::write_rgb_png(file, 2, 1, {0xFF102030, 0xFF405060});
  TImage img = LoadImage(file, DYNAMICIMAGE);
  SetClsColor(0, 0, 0);
  // Drawing once before the change means the renderer has already shown the image as fully opaque,
  // and anything it kept from that must not outlive the lock.
  DrawImage(img, 0, 0);
  EXPECT_EQ(headless::framebuffer().at(0, 0), 0xFF102030u);
  TPixmap pm = LockImage(img);
  WritePixel(pm, 0, 0, 0x00FFFFFF);  // now transparent: the image is no longer opaque
  WritePixel(pm, 1, 0, static_cast<int>(0xFFABCDEF));
  UnlockImage(img);
  Cls();
  DrawImage(img, 0, 0);
  // The black background shows through the pixel that became transparent.
  EXPECT_EQ(headless::framebuffer().at(0, 0), 0xFF000000u);
  EXPECT_EQ(headless::framebuffer().at(1, 0), 0xFFABCDEFu);
}

TEST_F(Images, CreatedImagesStartClearAndShareTheirPixmaps) {
  SetMaskColor(255, 0, 255);
  // Two frames of 3 x 2 pixels. The image takes the mask colour in force when it is created, but
  // its pixels start as 0, not as that colour.
  TImage img = CreateImage(3, 2, 2, MASKEDIMAGE | DYNAMICIMAGE);
  ASSERT_TRUE(img);
  EXPECT_EQ(img->mask_rgb, 0xFF00FFu);
  EXPECT_EQ(img->frames.size(), 2u);
  EXPECT_EQ(pixels_of(img), std::vector<std::uint32_t>(6, 0));
  TPixmap a = LockImage(img, 1);
  WritePixel(a, 2, 1, 0x7F00FF00);
  UnlockImage(img, 1);
  // Locking the frame again shows what was written through the first lock.
  EXPECT_EQ(ReadPixel(LockImage(img, 1), 2, 1), 0x7F00FF00);
  // A read outside the pixmap gives 0.
  EXPECT_EQ(ReadPixel(a, 5, 5), 0);
  // Frames count from 0, so index 2 of two frames gives no pixmap; nor does a width of 0 give an
  // image.
  EXPECT_FALSE(LockImage(img, 2));
  EXPECT_FALSE(CreateImage(0, 4));
}

// A shared image shows the very pixels of the one it shares, drawn alike,
// until either is locked: the locked one changes alone from then on, and a
// second lock hands out the same pixmap as the first.
TEST_F(Images, SharedImagesShowOnePixmapUntilOneIsLocked) {
  std::string file = fixtures::path("shared.png");
  fixtures::write_rgba_png(file, 2, 2, kQuad);
  SetMaskColor(0, 0, 0);
  TImage a = LoadImage(file, MASKEDIMAGE);
  TImage b = ShareImage(a);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  // Sharing copies no pixels: both images hold the same pixmap.
  EXPECT_EQ(a->frames[0], b->frames[0]);
  EXPECT_EQ(b->flags, MASKEDIMAGE);
  EXPECT_EQ(ImageWidth(b), 2);
  Cls();
  DrawImage(b, 0, 0);
  EXPECT_EQ(headless::framebuffer().at(0, 0), kQuad[0]);

  // The lock is what gives this image its own copy, and the write goes to that copy. Without it
  // the green pixel would also appear in b.
  TPixmap mine = LockImage(a);
  WritePixel(mine, 0, 0, static_cast<int>(0xFF00FF00));
  UnlockImage(a);
  EXPECT_NE(a->frames[0], b->frames[0]);
  // Nobody shares this pixmap any more, so a further lock does not copy again and mine still
  // reaches the pixels that are drawn.
  EXPECT_EQ(LockImage(a), mine);
  EXPECT_EQ(pixels_of(b), kQuad);
  Cls();
  DrawImage(a, 0, 0);
  EXPECT_EQ(headless::framebuffer().at(0, 0), 0xFF00FF00u);
  // The last one showing those pixels needs no copy.
  const Pixmap* alone = b->frames[0].get();
  EXPECT_EQ(LockImage(b).get(), alone);
  EXPECT_FALSE(ShareImage(nullptr));
}

TEST_F(Images, SavedPngReadsBackTheSame) {
  TPixmap pm = CreatePixmap(2, 2);
  // The index runs row by row: i = 2 is column 0 of row 1, the fully transparent white pixel,
  // whose colour must survive the file too.
  for (int i = 0; i < 4; ++i) WritePixel(pm, i % 2, i / 2, static_cast<int>(kQuad[static_cast<std::size_t>(i)]));
  std::string file = fixtures::path("saved.png");
  ASSERT_TRUE(SavePixmapPNG(pm, file));
  TPixmap back = LoadPixmap(file);
  ASSERT_TRUE(back);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ReadPixel(back, i % 2, i / 2), static_cast<int>(kQuad[static_cast<std::size_t>(i)]));
  // The folder does not exist, so saving reports false.
  EXPECT_FALSE(SavePixmapPNG(pm, fixtures::path("no/such/folder.png")));
}

}  // namespace
