// Web requests on desktop: libcurl's multi interface, moved on by the engine's poll.
#include <curl/curl.h>

#include <algorithm>

#include "engine/services/web.h"

namespace bt {

namespace {

bool curlReady() {
  // libcurl wants its global set-up once per process, before the first handle.
  static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  return ready;
}

std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& body = *static_cast<std::string*>(user);
  const std::size_t bytes = size * count;
  body.append(data,
              std::min(bytes, WebService::kMaxBody - std::min(body.size(), WebService::kMaxBody)));
  return bytes;
}

}  // namespace

struct WebService::Library {
  struct Download final : Transfer {
    Download(std::shared_ptr<WebRequest> r, CURLM* m) : Transfer(std::move(r)), multi(m) {}
    ~Download() override {
      if (added) curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    CURLM* multi;
    CURL* easy = curl_easy_init();
    bool added = false;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  Library() = default;
  ~Library() {
    if (multi) curl_multi_cleanup(multi);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  CURLM* multi = curl_multi_init();
};

WebService::WebService(Engine& engine) : engine_(engine) {}

// The transfers go first: each one leaves the multi handle before that is cleaned up.
WebService::~WebService() { transfers_.clear(); }

std::unique_ptr<WebService::Transfer> WebService::start(
    const std::shared_ptr<WebRequest>& request) {
  if (!library_ && curlReady()) library_ = std::make_unique<Library>();
  if (!library_ || !library_->multi) {
    settle(*request, "the web library could not start", 0);
    return nullptr;
  }
  auto t = std::make_unique<Library::Download>(request, library_->multi);
  if (!t->easy) {
    settle(*request, "the web library could not start a request", 0);
    return nullptr;
  }
  CURL* e = t->easy;
  const long ms = static_cast<long>(limit_.count());
  curl_easy_setopt(e, CURLOPT_URL, request->url_.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "blocktoe");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, keepBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &request->body_);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  if (curl_multi_add_handle(library_->multi, e) != CURLM_OK) {
    settle(*request, "the web library refused the request", 0);
    return nullptr;
  }
  t->added = true;
  return t;
}

void WebService::advance() {
  CURLM* multi = library_->multi;
  int stillRunning = 0;
  curl_multi_perform(multi, &stillRunning);
  int queued = 0;
  while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
    if (m->msg != CURLMSG_DONE) continue;
    const auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) {
      return static_cast<const Library::Download&>(*t).easy == m->easy_handle;
    });
    if (it == transfers_.end()) continue;
    const auto& t = static_cast<const Library::Download&>(**it);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    const CURLcode code = m->data.result;
    std::string error;
    if (code != CURLE_OK) error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    finish(static_cast<std::size_t>(it - transfers_.begin()), std::move(error), status);
  }
}

}  // namespace bt
