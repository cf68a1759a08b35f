// Web requests in a WebAssembly build: the browser's own requests through emscripten_fetch. Their
// answers arrive between frames, from the browser's event loop; the engine's poll collects them
// and holds each request to the time limit. A host with no web requests of its own (node, which
// runs the headless build) fails each request at once with the reason.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/services/web.h"

namespace bt {

namespace {

// clang-format off
EM_JS(int, hostMakesWebRequests, (), {
  return typeof XMLHttpRequest !== 'undefined';
});

// Closing a fetch frees it while its browser request may still be on the way and write into it
// later: that request is stopped first.
EM_JS(void, stopBrowserRequest, (unsigned id), {
  const request = Fetch.xhrs[id - 1];
  if (request) request.abort();
});
// clang-format on

// A scheme other than http or https is refused, as on desktop; an address without one is
// relative to the page.
bool webAddress(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos) return true;
  const std::string_view scheme = url.substr(0, colon);
  if (scheme.find_first_of("/?#") != std::string_view::npos) return true;
  return scheme == "http" || scheme == "https";
}

}  // namespace

struct WebService::Library {
  struct Download final : Transfer {
    using Transfer::Transfer;
    ~Download() override {
      if (!fetch) return;
      if (!ended) stopBrowserRequest(fetch->id);
      emscripten_fetch_close(fetch);
    }
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    static void markEnded(emscripten_fetch_t* f) {
      auto& d = *static_cast<Download*>(f->userData);
      if (d.ended) return;
      d.status = f->status;
      d.ended = true;
    }
    // The status is all the game asks of an answer: once the head has come, the request is
    // stopped, and a body, however long, is never read.
    static void headArrived(emscripten_fetch_t* f) {
      auto& d = *static_cast<Download*>(f->userData);
      if (d.ended || f->readyState < kHeadersReceived) return;
      d.status = f->status;
      d.ended = true;
      stopBrowserRequest(f->id);
    }

    static constexpr unsigned short kHeadersReceived = 2;  // the XMLHttpRequest's readyState
    emscripten_fetch_t* fetch = nullptr;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    unsigned short status = 0;  // kept when it arrives: a stopped request reads 0 afterwards
    bool ended = false;
  };

  const bool hostMakesRequests = hostMakesWebRequests() != 0;
};

WebService::WebService(EngineAccess& engine) : engine_(engine) {}

WebService::~WebService() = default;

std::unique_ptr<WebService::Transfer> WebService::start(
    const std::shared_ptr<WebRequest>& request) {
  if (!library_) library_ = std::make_unique<Library>();
  if (!library_->hostMakesRequests) {
    settle(*request, "this host makes no web requests", 0);
    return nullptr;
  }
  if (!webAddress(request->url_)) {
    settle(*request, "only http and https addresses are fetched", 0);
    return nullptr;
  }
  auto t = std::make_unique<Library::Download>(request);
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  attr.userData = t.get();
  attr.onsuccess = Library::Download::markEnded;
  attr.onerror = Library::Download::markEnded;
  attr.onreadystatechange = Library::Download::headArrived;
  t->fetch = emscripten_fetch(&attr, request->url_.c_str());
  if (!t->fetch) {
    settle(*request, "the browser refused the request", 0);
    return nullptr;
  }
  return t;
}

void WebService::advance() {
  const auto now = std::chrono::steady_clock::now();
  for (std::size_t k = transfers_.size(); k-- > 0;) {
    auto& t = static_cast<Library::Download&>(*transfers_[k]);
    if (t.ended) {
      // The browser tells a page nothing about why a request failed: no status is all it gets.
      finish(k, t.status == 0 ? "no answer from the server" : "", t.status);
    } else if (now - t.started >= limit_) {
      finish(k, "Operation timed out after " + std::to_string(limit_.count()) + " milliseconds", 0);
    }
  }
}

}  // namespace bt
