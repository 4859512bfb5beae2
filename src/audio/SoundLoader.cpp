#include "audio/SoundLoader.h"

#include <cstring>
#include <memory>
#include <string>

#include "audio/OggReader.h"
#include "audio/SoundAhead.h"
#include "audio/SoundData.h"
#include "audio/WavReader.h"
#include "core/FilesAhead.h"
#include "core/ErrorReport.h"
#include "platform/Files.h"

namespace {
// The file's samples, or none when it is missing, unreadable or damaged.
std::shared_ptr<TSoundData> DecodeResolved(const std::string& resolved) {
  std::string file;
  if (!ReadWholeFile(resolved, file)) return nullptr;
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  auto pcm = std::make_shared<TSoundData>();
  bool ok = false;
  if (file.size() >= 4 && std::memcmp(bytes, "OggS", 4) == 0)
    ok = ReadOgg(bytes, file.size(), *pcm);
  else
    ok = ReadWav(bytes, file.size(), *pcm);
  return ok ? pcm : nullptr;
}

TFilesAhead<TSoundData> ahead(DecodeResolved);
}  // namespace

void DecodeSoundsAhead(const std::vector<std::string>& paths, int threads) {
  ahead.Start(paths, threads);
}

void StopDecodingSoundsAhead() { ahead.Stop(); }

TSoundPtr LoadSound(const std::string& path, int flags) {
  const std::shared_ptr<TSoundData> pcm = ahead.Load(path);
  if (!pcm) return nullptr;
  return CreateSound(pcm->Bytes.data(), pcm->Bytes.size(), pcm->Channels, pcm->Bits, pcm->Rate, flags);
}

TSoundPtr LoadSoundChecked(const std::string& path, int flags) {
  TSoundPtr sound = LoadSound(path, flags);
  if (!sound) FatalError("Error loading sample " + path);
  return sound;
}
