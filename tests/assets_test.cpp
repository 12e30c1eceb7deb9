// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the generated pictures and sounds in the build's resource folder against the art manifest.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace kobble {
namespace {

// Reads generated pictures and sounds back with its own small parsers and checks sizes,
// transparency, loudness and length. The readers give nothing for a file that is missing or
// malformed, so the tests assert on the result before using it. The fixture loads the manifest for
// the picture tests, most of which walk its list of pictures, frames and scales. The still pieces
// and the sounds are checked by fixed ids and names instead.
const std::filesystem::path kResources = KOBBLE_TEST_RESOURCES;
// Built from kResources, so it has to stay below it: constants at this level are initialized in
// the order they are written.
const std::filesystem::path kArt = kResources / "art";

// A file that cannot be opened gives an empty vector, which the size checks in ReadPng and ReadWav
// turn into a failed read.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores its numbers with the high byte first: 00 00 01 02 is 258. The cast comes before the
// shift because a byte of 128 or more, shifted by 24 as an int, would reach the sign bit.
uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// WAV stores the low byte first, so the loop starts from the last byte: 44 AC 00 00 in hex is
// 44100. The result has room for at most 4 bytes.
uint32_t LittleEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
  return v;
}

// ---- the manifest the art generator writes ----

struct Picture {
  std::string kind;  // icon, bmp or cur
  int id = 0;
  int width = 0;
  int height = 0;
};

struct Manifest {
  std::vector<Picture> pictures;
  std::map<std::string, std::vector<int>> spinFrames;  // set -> ids of frames 1..52
  std::vector<int> scales;
  // Spin frames after this one must be fully transparent. Stays 0 when the manifest does not give
  // it.
  int lastVisibleFrame = 0;
};

// The first word of a line decides how the rest is read. A missing file gives an empty manifest,
// which the fixture's SetUp reports.
Manifest ReadManifest() {
  Manifest m;
  std::ifstream in(kArt / "manifest.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "spin") {
      std::string set;
      int frame = 0, id = 0;
      words >> set >> frame >> id;
      // Ids are stored in the order of the lines and the frame number is read but not used, so the
      // manifest has to list a set's frames in ascending order.
      m.spinFrames[set].push_back(id);
    } else if (kind == "scales") {
      for (int s; words >> s;) m.scales.push_back(s);
    } else if (kind == "last-visible-frame") {
      words >> m.lastVisibleFrame;
    } else {
      // Any other first word is taken as a picture's kind, followed by its id and its size at
      // scale 1.
      Picture p{kind};
      words >> p.id >> p.width >> p.height;
      m.pictures.push_back(p);
    }
  }
  return m;
}

// Icon 130 at scale 2 is art/s2/icon_130.png.
std::filesystem::path PicturePath(const std::string& kind, int id, int scale) {
  return kArt / std::string("s").append(std::to_string(scale)) / (kind + "_" + std::to_string(id) + ".png");
}

// ---- a small PNG reader: 8-bit RGB or RGBA, non-interlaced, as the generator writes ----

struct Png {
  uint32_t width = 0;
  uint32_t height = 0;
  // 2 is RGB and 6 is RGBA, as in the PNG header; ReadPng decodes no others.
  int colourType = 0;
  std::vector<uint8_t> rgba;  // decoded pixels, 4 bytes each
};

// Undoes the PNG row filters. Each row is one filter byte followed by the stored bytes, each of
// which is the difference from a prediction made out of bytes already decoded. An RGB row 32
// pixels wide takes 97 bytes in raw.
std::optional<Png> Unfilter(Png png, const std::vector<uint8_t>& raw) {
  const size_t channels = png.colourType == 6 ? 4 : 3;
  const size_t stride = png.width * channels;
  if (raw.size() != png.height * (stride + 1)) return std::nullopt;
  // The row above the first counts as all zeros, as PNG lays down.
  std::vector<uint8_t> cur(stride), prev(stride, 0);
  png.rgba.reserve(size_t(png.width) * png.height * 4);
  for (size_t y = 0; y < png.height; ++y) {
    const uint8_t filter = raw[y * (stride + 1)];
    const uint8_t* in = &raw[y * (stride + 1) + 1];
    for (size_t x = 0; x < stride; ++x) {
      // a is the same channel of the pixel to the left, b the byte above, c the one above and to
      // the left. The step back is a whole pixel, not one byte, and left of the row's start the
      // values are 0.
      const int a = x >= channels ? cur[x - channels] : 0;
      const int b = prev[x];
      const int c = x >= channels ? prev[x - channels] : 0;
      int predictor = 0;
      switch (filter) {
        case 0: break;
        case 1: predictor = a; break;
        case 2: predictor = b; break;
        case 3: predictor = (a + b) / 2; break;
        case 4: {
          // The Paeth predictor picks the neighbour closest to a + b - c, with ties going to a,
          // then b. For a = 10, b = 20, c = 15 the estimate is 15, the distances are 5, 5 and 0,
          // and c wins.
          const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
          predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
          break;
        }
        default: return std::nullopt;
      }
      // The sum wraps at 256, as the format requires: 250 plus a prediction of 10 gives 4.
      cur[x] = uint8_t(in[x] + predictor);
    }
    for (size_t x = 0; x < png.width; ++x) {
      for (size_t ch = 0; ch < 3; ++ch) png.rgba.push_back(cur[x * channels + ch]);
      // RGB pictures have no alpha, so they come out fully opaque and the alpha checks work on
      // both types.
      png.rgba.push_back(channels == 4 ? cur[x * 4 + 3] : 255);
    }
    // The finished row becomes the one above. The old bytes now in cur do no harm, as each is
    // overwritten before it is read.
    std::swap(cur, prev);
  }
  return png;
}

// Reads the header only, or with decode also inflates and unfilters the pixels.
std::optional<Png> ReadPng(const std::filesystem::path& path, bool decode) {
  const std::vector<uint8_t> bytes = ReadFile(path);
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 33 bytes are the signature's 8 and the header chunk's 25, so the fixed offsets read below are
  // all inside the file.
  if (bytes.size() < 33 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return std::nullopt;
  if (std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") return std::nullopt;
  Png png;
  png.width = BigEndian32(&bytes[16]);
  png.height = BigEndian32(&bytes[20]);
  png.colourType = bytes[25];
  // Returns before the format check, so a size can be read even from a kind of PNG this reader
  // cannot decode. The pixels stay empty.
  if (!decode) return png;
  if (bytes[24] != 8 || bytes[28] != 0 || (png.colourType != 2 && png.colourType != 6)) return std::nullopt;
  std::vector<uint8_t> idat;
  // A chunk is a length, a type, the data and a checksum, 12 bytes more than its data. The
  // checksum is not compared. The IDAT chunks together form one compressed stream and are joined
  // before inflating.
  for (size_t pos = 8; pos + 12 <= bytes.size();) {
    const uint32_t length = BigEndian32(&bytes[pos]);
    if (pos + 12 + length > bytes.size()) return std::nullopt;
    if (std::string(bytes.begin() + pos + 4, bytes.begin() + pos + 8) == "IDAT")
      idat.insert(idat.end(), bytes.begin() + pos + 8, bytes.begin() + pos + 8 + length);
    pos += 12 + length;
  }
  const size_t channels = png.colourType == 6 ? 4 : 3;
  // The exact size the pixels must inflate to, with one filter byte a row: 32 by 32 in RGBA makes
  // 32 * 129 = 4128. Data that is longer or shorter is refused.
  std::vector<uint8_t> raw(png.height * (png.width * channels + 1));
  uLongf rawSize = raw.size();
  if (uncompress(raw.data(), &rawSize, idat.data(), idat.size()) != Z_OK || rawSize != raw.size())
    return std::nullopt;
  return Unfilter(png, raw);
}

// Needs a picture read with decode set and a position inside it; nothing is checked here.
uint8_t AlphaAt(const Png& png, uint32_t x, uint32_t y) { return png.rgba[(y * png.width + x) * 4 + 3]; }

bool AllAlphaEqual(const Png& png, uint8_t alpha) {
  for (size_t i = 3; i < png.rgba.size(); i += 4)
    if (png.rgba[i] != alpha) return false;
  return true;
}

class ArtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manifest_ = ReadManifest();
    // A fatal failure in SetUp keeps the test body from running, so the loops over the pictures
    // cannot pass on an empty list.
    ASSERT_FALSE(manifest_.pictures.empty()) << "no manifest in " << kArt;
  }
  Manifest manifest_;
};

TEST_F(ArtTest, ManifestCoversEveryScaleAndFiftyTwoFramesPerSet) {
  EXPECT_EQ(manifest_.scales, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(manifest_.spinFrames.size(), 5u);  // four colours and white
  for (const auto& [set, ids] : manifest_.spinFrames) EXPECT_EQ(ids.size(), 52u) << set;
  EXPECT_GE(manifest_.lastVisibleFrame, 40);
  EXPECT_LE(manifest_.lastVisibleFrame, 42);
}

TEST_F(ArtTest, EveryPictureExistsAtEveryScaleWithItsSize) {
  for (const Picture& p : manifest_.pictures) {
    for (int scale : manifest_.scales) {
      const auto path = PicturePath(p.kind, p.id, scale);
      // The header is enough for size and colour type, which saves inflating every picture at
      // every scale.
      const auto png = ReadPng(path, false);
      ASSERT_TRUE(png) << path;
      EXPECT_EQ(png->width, uint32_t(p.width * scale)) << path;
      EXPECT_EQ(png->height, uint32_t(p.height * scale)) << path;
      if (p.kind != "bmp") {
        EXPECT_EQ(png->colourType, 6) << path << " needs an alpha channel";
      }
    }
  }
}

TEST_F(ArtTest, SpinFramesStartFullAndEndEmpty) {
  for (const auto& [set, ids] : manifest_.spinFrames) {
    for (int scale : manifest_.scales) {
      // Frames count from 1 and the ids from 0, hence the frame - 1 below. Frames between the
      // first and the last visible one only have to decode.
      for (size_t frame = 1; frame <= ids.size(); ++frame) {
        const auto path = PicturePath("icon", ids[frame - 1], scale);
        const auto png = ReadPng(path, true);
        ASSERT_TRUE(png) << path;
        // The middle of a 32-pixel picture: 16 at scale 1, 48 at scale 3.
        const uint32_t centre = 16 * scale;
        if (frame == 1) {
          EXPECT_EQ(AlphaAt(*png, centre, centre), 255) << path << " frame 1 is the full piece";
          EXPECT_EQ(AlphaAt(*png, 0, 0), 0) << path << " frames are transparent outside the piece";
        } else if (int(frame) > manifest_.lastVisibleFrame) {
          EXPECT_TRUE(AllAlphaEqual(*png, 0)) << path << " frame " << frame << " must be empty";
        }
      }
    }
  }
}

TEST_F(ArtTest, BitmapsAreOpaqueAndCursorsPaintTheirHotSpot) {
  for (const Picture& p : manifest_.pictures) {
    if (p.kind == "icon") continue;
    const int scale = 2;
    const auto png = ReadPng(PicturePath(p.kind, p.id, scale), true);
    ASSERT_TRUE(png) << p.kind << " " << p.id;
    if (p.kind == "bmp") {
      EXPECT_TRUE(AllAlphaEqual(*png, 255)) << "bitmap " << p.id;
    } else {
      // The arrow's tip sits on the hot spot (6, 7); the far corner stays clear.
      EXPECT_GT(AlphaAt(*png, 6 * scale + 1, 7 * scale + 2), 0) << "cursor " << p.id;
      EXPECT_EQ(AlphaAt(*png, 31 * scale, 0), 0) << "cursor " << p.id;
    }
  }
}

TEST(PieceArtTest, StillPiecesAndEraserAreOpaque) {
  for (int id : {31235, 130, 245, 242, 31238, 31236}) {
    const auto png = ReadPng(PicturePath("icon", id, 1), true);
    ASSERT_TRUE(png) << id;
    EXPECT_TRUE(AllAlphaEqual(*png, 255)) << "icon " << id << " must cover what was there";
  }
}

// ---- sounds ----

struct Wav {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  int format = 0;
  std::vector<int16_t> samples;

  // Counts samples over all channels, so it is the true length only for mono: 22050 samples at
  // 44100 make 0.5 seconds. A rate of 0 gives 0 instead of a division by zero.
  double Seconds() const { return rate ? double(samples.size()) / rate : 0; }
  int Peak() const {
    int peak = 0;
    // Widened to int first, because the lowest sample, -32768, has no positive counterpart in 16
    // bits.
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
  }
};

std::optional<Wav> ReadWav(const std::string& name) {
  const std::vector<uint8_t> bytes = ReadFile(kResources / (name + ".wav"));
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
    return std::nullopt;
  Wav wav;
  bool haveData = false;
  for (size_t pos = 12; pos + 8 <= bytes.size();) {
    const std::string id(bytes.begin() + pos, bytes.begin() + pos + 4);
    const uint32_t size = LittleEndian(&bytes[pos + 4], 4);
    if (pos + 8 + size > bytes.size()) return std::nullopt;
    const uint8_t* body = &bytes[pos + 8];
    // Only the first 16 bytes of the format chunk are used. Without such a chunk the fields stay 0
    // and the format test fails on them.
    if (id == "fmt " && size >= 16) {
      wav.format = int(LittleEndian(body, 2));
      wav.channels = int(LittleEndian(body + 2, 2));
      wav.rate = int(LittleEndian(body + 4, 4));
      wav.bits = int(LittleEndian(body + 14, 2));
    } else if (id == "data") {
      // Reads the data as 16-bit samples whatever the header says, so the samples mean something
      // only when bits is 16. An odd last byte is left out.
      for (uint32_t i = 0; i + 1 < size; i += 2) wav.samples.push_back(int16_t(LittleEndian(body + i, 2)));
      haveData = true;
    }
    // Chunks are padded to an even length and the padding is not part of the size: a chunk of 5
    // bytes moves on by 8 + 5 + 1 = 14.
    pos += 8 + size + (size & 1);
  }
  if (!haveData) return std::nullopt;
  return wav;
}

std::string ComboName(int sizeClass, char variant) {
  return "combo" + std::to_string(sizeClass) + variant;
}

// Covers 19 files: five named effects and seven combo sizes in two variants.
TEST(SoundAssetsTest, EveryEffectIsMonoSixteenBitPcm) {
  std::vector<std::string> names = {"cheers", "cheers2", "boos", "start", "exit"};
  for (char variant : {'a', 'b'})
    for (int c = 1; c <= 7; ++c) names.push_back(ComboName(c, variant));
  for (const std::string& name : names) {
    const auto wav = ReadWav(name);
    ASSERT_TRUE(wav) << name;
    EXPECT_EQ(wav->format, 1) << name;
    EXPECT_EQ(wav->channels, 1) << name;
    EXPECT_EQ(wav->bits, 16) << name;
    EXPECT_TRUE(wav->rate == 22050 || wav->rate == 44100) << name;
    EXPECT_GT(wav->Seconds(), 0.2) << name;
    EXPECT_GT(wav->Peak(), 3000) << name << " is audible";
  }
}

TEST(SoundAssetsTest, BiggerCombosSoundBiggerAndVariantsDiffer) {
  for (char variant : {'a', 'b'}) {
    // Starts empty for each variant, so size 1 of b is not compared with size 7 of a. Length must
    // grow with every size, while the peak may stay level.
    std::optional<Wav> previous;
    for (int c = 1; c <= 7; ++c) {
      const auto wav = ReadWav(ComboName(c, variant));
      ASSERT_TRUE(wav) << ComboName(c, variant);
      if (previous) {
        EXPECT_GT(wav->Seconds(), previous->Seconds()) << ComboName(c, variant);
        EXPECT_GE(wav->Peak(), previous->Peak()) << ComboName(c, variant);
      }
      previous = wav;
    }
  }
  for (int c = 1; c <= 7; ++c)
    EXPECT_NE(ReadWav(ComboName(c, 'a'))->samples, ReadWav(ComboName(c, 'b'))->samples) << c;
}

TEST(SoundAssetsTest, ExitSoundIsShortBecauseTheProgramWaitsForIt) {
  const auto wav = ReadWav("exit");
  ASSERT_TRUE(wav);
  // Together with the lower limit for every effect, this keeps the exit sound between 0.2 and 1.2
  // seconds.
  EXPECT_LE(wav->Seconds(), 1.2);
}

}  // namespace
}  // namespace kobble
