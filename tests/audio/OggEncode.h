// Ogg Vorbis files for the audio tests, encoded here from samples the test makes, so
// that no test depends on a sound file from elsewhere.
#pragma once
#include <cstdint>
#include <vector>

#include "VorbisEncode.h"

// Interleaved float samples (-1..1) as a whole Ogg Vorbis file; empty when the encoder
// refuses the format.
inline std::vector<uint8_t> EncodeOgg(const std::vector<float>& interleaved, int channels, int rate) {
  std::vector<uint8_t> file;
  const bool ok = EncodeVorbis(
      channels, rate, 0.4f, 7, nullptr, interleaved.size() / size_t(channels),
      [&](float** buffer, size_t at, size_t n) {
        for (size_t i = 0; i < n; ++i)
          for (int c = 0; c < channels; ++c) buffer[c][i] = interleaved[(at + i) * size_t(channels) + size_t(c)];
      },
      [&](const ogg_page& p) {
        file.insert(file.end(), p.header, p.header + p.header_len);
        file.insert(file.end(), p.body, p.body + p.body_len);
        return true;
      });
  if (!ok) file.clear();
  return file;
}
