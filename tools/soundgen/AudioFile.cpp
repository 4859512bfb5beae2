#include "AudioFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <vector>

#include "VorbisEncode.h"

namespace {
using TFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

TFile OpenForWrite(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  return TFile(std::fopen(path.c_str(), "wb"), &std::fclose);
}

void PutLe(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

bool WritePage(std::FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, f) == static_cast<std::size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, f) == static_cast<std::size_t>(page.body_len);
}
}  // namespace

bool WriteWav(const TSignal& s, const std::string& path) {
  const std::uint32_t ch = s.Channels();
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.Frames() * ch * 2);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  PutLe(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, ch, 2);
  PutLe(out, kRate, 4);
  PutLe(out, kRate * ch * 2, 4);
  PutLe(out, ch * 2, 2);
  PutLe(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLe(out, dataBytes, 4);
  for (std::size_t i = 0; i < s.Frames(); ++i)
    for (std::uint32_t c = 0; c < ch; ++c) {
      const float v = std::clamp(s.Channel(c)[i], -1.0f, 1.0f);
      PutLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0f))), 2);
    }
  TFile f = OpenForWrite(path);
  return f && std::fwrite(out.data(), 1, out.size(), f.get()) == out.size();
}

bool WriteOgg(const TSignal& s, const std::string& path, float quality) {
  TFile f = OpenForWrite(path);
  if (!f) return false;
  // A serial number derived from the path keeps repeated builds byte-identical.
  const int serial = static_cast<int>(std::hash<std::string>{}(std::filesystem::path(path).filename()) & 0x7fffffff);
  return EncodeVorbis(
      s.Channels(), kRate, quality, serial, "tv_soundgen", s.Frames(),
      [&](float** buf, std::size_t pos, std::size_t n) {
        for (int c = 0; c < s.Channels(); ++c) std::memcpy(buf[c], s.Channel(c).data() + pos, n * sizeof(float));
      },
      [&](const ogg_page& page) { return WritePage(f.get(), page); });
}
