// Data files of one kind decoded ahead of the loading: the paths the loading will ask
// for are handed over first, and each load then takes its file's result, or decodes the
// file itself when it was not handed over (or no helpers run).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/DecodeAhead.h"
#include "platform/Files.h"

template <class T>
class TFilesAhead {
 public:
  // decode reads one resolved path; none for a file missing, unreadable or damaged.
  explicit TFilesAhead(typename TDecodeAhead<T>::TDecoder decode) : decode_(std::move(decode)) {}

  // Starts threads helpers on paths, after forgetting what an earlier start held; 0
  // threads decode nothing ahead. A few files ahead of the loading keep the helpers busy;
  // decoding them all at once would hold every file in memory.
  void Start(const std::vector<std::string>& paths, int threads) {
    Stop();
    if (threads <= 0) return;
    ahead_ = std::make_unique<TDecodeAhead<T>>(decode_, threads, 2 * threads);
    // Keys are resolved paths, so the same file in another letter case is one job;
    // resolving reads the listing cache, which belongs to this thread.
    for (const std::string& path : paths) ahead_->Add(ResolveDataPath(path));
  }
  void Stop() { ahead_.reset(); }

  // The decoded file at path: the helpers' result when they had it, else decoded here.
  std::shared_ptr<T> Load(const std::string& path) {
    const std::string resolved = ResolveDataPath(path);
    std::shared_ptr<T> result;
    if (ahead_ && ahead_->Take(resolved, result)) return result;
    return decode_(resolved);
  }

 private:
  typename TDecodeAhead<T>::TDecoder decode_;
  std::unique_ptr<TDecodeAhead<T>> ahead_;
};
