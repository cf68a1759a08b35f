#include "engine/services/web.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/engine.h"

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

struct WebService::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
};

WebService::WebService(Engine& engine) : engine_(engine) {}

WebService::~WebService() {
  for (auto& t : transfers_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    curl_easy_cleanup(t->easy);
  }
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<const WebRequest> WebService::get(const std::string& url) {
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  if (url.empty()) {
    request->done_ = true;
    request->error_ = "no address to fetch";
    return request;
  }
  if (!curlReady() || (!multi_ && !(multi_ = curl_multi_init()))) {
    request->done_ = true;
    request->error_ = "the web library could not start";
    return request;
  }
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->easy = curl_easy_init();
  if (!t->easy) {
    request->done_ = true;
    request->error_ = "the web library could not start a request";
    return request;
  }
  CURL* e = t->easy;
  const long ms = static_cast<long>(limit_.count());
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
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
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    curl_easy_cleanup(e);
    request->done_ = true;
    request->error_ = "the web library refused the request";
    return request;
  }
  engine_.backgroundStarted();
  transfers_.push_back(std::move(t));
  return request;
}

void WebService::finish(Transfer& t, std::string error, long status) {
  t.request->status_ = status;
  if (error.empty() && status >= 400) error = "HTTP status " + std::to_string(status);
  t.request->error_ = std::move(error);
  t.request->done_ = true;
}

void WebService::drop(std::size_t k) {
  Transfer& t = *transfers_[k];
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
  curl_easy_cleanup(t.easy);
  transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(k));
  engine_.backgroundFinished();
}

void WebService::poll() {
  if (transfers_.empty()) return;
  // A request nobody waits for any more is not worth the network.
  for (std::size_t k = transfers_.size(); k-- > 0;)
    if (transfers_[k]->request.use_count() == 1) drop(k);
  auto* multi = static_cast<CURLM*>(multi_);
  int stillRunning = 0;
  curl_multi_perform(multi, &stillRunning);
  int queued = 0;
  while (CURLMsg* m = curl_multi_info_read(multi, &queued)) {
    if (m->msg != CURLMSG_DONE) continue;
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [&](const auto& t) { return t->easy == m->easy_handle; });
    if (it == transfers_.end()) continue;
    Transfer& t = **it;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    const CURLcode code = m->data.result;
    std::string error;
    if (code != CURLE_OK) error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    finish(t, std::move(error), status);
    drop(static_cast<std::size_t>(it - transfers_.begin()));
  }
}

}  // namespace bt
