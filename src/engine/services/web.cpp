#include "engine/services/web.h"

#include "engine/core/engine_access.h"

namespace bt {

// What every web library shares: the requests' bookkeeping, the background count of the engine
// and the rules for what counts as an error.

std::shared_ptr<const WebRequest> WebService::get(const std::string& url) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  if (url.empty()) {
    settle(*request, "no address to fetch", 0);
    return request;
  }
  if (auto t = start(request)) {
    engine_.backgroundStarted();
    transfers_.push_back(std::move(t));
  }
  return request;
}

void WebService::poll() {
  if (transfers_.empty()) return;
  // A request nobody waits for any more is not worth the network.
  for (std::size_t k = transfers_.size(); k-- > 0;)
    if (transfers_[k]->request.use_count() == 1) drop(k);
  if (!transfers_.empty()) advance();
}

void WebService::settle(WebRequest& request, std::string error, long status) {
  request.status_ = status;
  if (error.empty() && status >= 400) error = "HTTP status " + std::to_string(status);
  request.error_ = std::move(error);
  request.done_ = true;
}

void WebService::finish(std::size_t k, std::string error, long status) {
  settle(*transfers_[k]->request, std::move(error), status);
  drop(k);
}

void WebService::drop(std::size_t k) {
  transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(k));
  engine_.backgroundFinished();
}

}  // namespace bt
