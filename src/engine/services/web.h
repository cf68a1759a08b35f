#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/frame_system.h"

namespace bt {

class EngineAccess;

// One look at an address: the HTTP status of its answer. Done once the status is in, failed on
// the way, or ran past the time limit; a status of 400 or more counts as an error. The answer's
// body is never kept, and the desktop's library stops reading at its first byte.
class WebRequest {
 public:
  const std::string& url() const { return url_; }
  bool done() const { return done_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  long status() const { return status_; }

 private:
  friend class WebService;
  std::string url_;
  bool done_ = false;
  std::string error_;
  long status_ = 0;
};

// Web requests that advance when the engine polls them once a frame, with no thread of ours:
// libcurl on desktop, the browser's own requests in a WebAssembly build (one folder each beside
// this header, chosen by the build). Only http and https are fetched, certificates are checked,
// and each request has a time limit. While a request runs it counts as background work of the
// engine; dropping the last handle of a running request stops it.
class WebService : public FrameSystem {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeLimit{15000};

  explicit WebService(EngineAccess& engine);
  ~WebService() override;
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  std::shared_ptr<const WebRequest> get(const std::string& url);
  void setTimeLimit(std::chrono::milliseconds limit) { limit_ = limit; }
  std::chrono::milliseconds timeLimit() const { return limit_; }
  // Moves every running transfer on and finishes the ones that ended.
  void poll();
  std::size_t running() const { return transfers_.size(); }

  void beforeUpdate(EngineAccess&) override { poll(); }
  void advance(EngineAccess&) override {}

 private:
  // One running request. The web library's own kind of it lets go of what the library holds for
  // it when it is destroyed.
  struct Transfer {
    explicit Transfer(std::shared_ptr<WebRequest> r) : request(std::move(r)) {}
    virtual ~Transfer() = default;
    std::shared_ptr<WebRequest> request;
  };
  // The web library's side, defined beside its code: what it keeps across requests.
  struct Library;

  // Supplied by the library's folder. start() gives null when the request cannot even start,
  // after finishing it with the reason; advance() moves the transfers on and finishes the ones
  // that ended.
  std::unique_ptr<Transfer> start(const std::shared_ptr<WebRequest>& request);
  void advance();

  // Settles transfer k with its answer (the status rule applies) and lets go of it.
  void finish(std::size_t k, std::string error, long status);
  void drop(std::size_t k);
  static void settle(WebRequest& request, std::string error, long status);

  EngineAccess& engine_;
  std::chrono::milliseconds limit_ = kDefaultTimeLimit;
  std::unique_ptr<Library> library_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace bt
