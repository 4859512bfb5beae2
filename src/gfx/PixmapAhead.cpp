#include "gfx/PixmapAhead.h"

#include <memory>

#include "core/FilesAhead.h"
#include "gfx/Pixmap.h"
#include "platform/Files.h"

namespace {
TPixmapPtr DecodeResolved(const std::string& resolved) {
  std::string bytes;
  if (!ReadWholeFile(resolved, bytes)) return nullptr;
  return LoadPixmapFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// The pictures decoded ahead are held beside the pages they are packed into.
TFilesAhead<TPixmap> ahead(DecodeResolved);
}  // namespace

void DecodePixmapsAhead(const std::vector<std::string>& paths, int threads) { ahead.Start(paths, threads); }

void StopDecodingPixmapsAhead() { ahead.Stop(); }

TPixmapPtr LoadPixmap(const std::string& path) { return ahead.Load(path); }
