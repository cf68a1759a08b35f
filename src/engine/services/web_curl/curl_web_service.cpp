// Web requests on desktop: libcurl's multi interface, moved on by the engine's poll. The library
// is opened at the first request, not linked: it and the libraries it pulls in would otherwise be
// loaded and relocated before main() at every start, for a request most runs never make.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/services/web.h"

namespace bt {

namespace {

// The part of libcurl the game calls, looked up once in the opened library.
struct Curl {
  // decltype only takes the types from curl's header and never uses the functions, so each pointer
  // has the exact signature without the program needing libcurl at link time.
  decltype(&::curl_global_init) globalInit = nullptr;
  decltype(&::curl_easy_init) easyInit = nullptr;
  decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&::curl_easy_setopt) easySetopt = nullptr;
  decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&::curl_easy_strerror) easyStrerror = nullptr;
  decltype(&::curl_multi_init) multiInit = nullptr;
  decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
  decltype(&::curl_multi_add_handle) multiAdd = nullptr;
  decltype(&::curl_multi_remove_handle) multiRemove = nullptr;
  decltype(&::curl_multi_perform) multiPerform = nullptr;
  decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
};

// F is deduced from the member passed in, so the untyped address from dlsym gets that member's
// signature. False means the opened library has no such symbol.
template <class F>
bool lookUp(void* library, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(library, name));
  return f != nullptr;
}

// The library with its global set-up done (libcurl wants that once per process, before the first
// handle), or null when it is not installed or too old. Kept for the life of the process.
const Curl* curl() {
  // The static runs this once and remembers a failure too: after a null, later calls return null
  // without trying to open the library again.
  static const Curl* const loaded = []() -> const Curl* {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Curl c;
    // The chain stops at the first missing symbol, and the global set-up below runs only if every
    // pointer was found.
    const bool all = lookUp(library, "curl_global_init", c.globalInit) &&
                     lookUp(library, "curl_easy_init", c.easyInit) &&
                     lookUp(library, "curl_easy_cleanup", c.easyCleanup) &&
                     lookUp(library, "curl_easy_setopt", c.easySetopt) &&
                     lookUp(library, "curl_easy_getinfo", c.easyGetinfo) &&
                     lookUp(library, "curl_easy_strerror", c.easyStrerror) &&
                     lookUp(library, "curl_multi_init", c.multiInit) &&
                     lookUp(library, "curl_multi_cleanup", c.multiCleanup) &&
                     lookUp(library, "curl_multi_add_handle", c.multiAdd) &&
                     lookUp(library, "curl_multi_remove_handle", c.multiRemove) &&
                     lookUp(library, "curl_multi_perform", c.multiPerform) &&
                     lookUp(library, "curl_multi_info_read", c.multiInfoRead);
    return all && c.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK ? &c : nullptr;
  }();
  return loaded;
}

}  // namespace

struct WebService::Library {
  struct Download final : Transfer {
    Download(std::shared_ptr<WebRequest> r, const Curl& c, CURLM* m)
        : Transfer(std::move(r)), api(c), multi(m) {}
    // The easy handle must leave the multi handle before it is cleaned up. `added` is still false
    // when start() gives up early, so only the clean-up runs then.
    ~Download() override {
      if (added) api.multiRemove(multi, easy);
      if (easy) api.easyCleanup(easy);
    }
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    const Curl& api;
    CURLM* multi;
    CURL* easy = api.easyInit();
    bool added = false;
    // Why the transfer was ended here, if it was: the status was in, or the head ran too long.
    enum class Stop { kNo, kStatusIn, kHeadTooLong } stopped = Stop::kNo;
    std::size_t headBytes = 0;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  // Far above any real answer's head (the probe's is a few hundred bytes), and what bounds the
  // reading of one that never ends.
  static constexpr std::size_t kMostHeadBytes = 64 * 1024;

  // The status is all a request asks for, so the transfer ends with the answer's head: an
  // endless or a slow body is never read or waited for. The blank line ends a head; a redirect's
  // head is followed past, and a redirect that cannot be followed ends at its body's first byte.
  static std::size_t stopAfterTheHead(char* line, std::size_t size, std::size_t count,
                                      void* download) {
    const std::size_t bytes = size * count;
    auto& d = *static_cast<Download*>(download);
    d.headBytes += bytes;
    if (d.headBytes > kMostHeadBytes) {
      d.stopped = Download::Stop::kHeadTooLong;
      return 0;
    }
    const bool blank = bytes == 0 || line[0] == '\r' || line[0] == '\n';
    long status = 0;
    if (blank) d.api.easyGetinfo(d.easy, CURLINFO_RESPONSE_CODE, &status);
    const bool final = status >= 200 && (status < 300 || status >= 400);
    if (!final) return bytes;
    d.stopped = Download::Stop::kStatusIn;
    return 0;
  }
  static std::size_t stopAtTheBody(char*, std::size_t, std::size_t, void* download) {
    static_cast<Download*>(download)->stopped = Download::Stop::kStatusIn;
    return 0;
  }

  explicit Library(const Curl& c) : api(c) {}
  ~Library() {
    if (multi) api.multiCleanup(multi);
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  const Curl& api;
  CURLM* multi = api.multiInit();
};

WebService::WebService(EngineAccess& engine) : engine_(engine) {}

// The transfers go first: each one leaves the multi handle before that is cleaned up.
WebService::~WebService() { transfers_.clear(); }

std::unique_ptr<WebService::Transfer> WebService::start(
    const std::shared_ptr<WebRequest>& request) {
  if (!library_)
    if (const Curl* c = curl()) library_ = std::make_unique<Library>(*c);
  if (!library_ || !library_->multi) {
    settle(*request, "the web library could not start", 0);
    return nullptr;
  }
  const Curl& api = library_->api;
  auto t = std::make_unique<Library::Download>(request, api, library_->multi);
  if (!t->easy) {
    settle(*request, "the web library could not start a request", 0);
    return nullptr;
  }
  CURL* e = t->easy;
  const long ms = static_cast<long>(limit_.count());
  api.easySetopt(e, CURLOPT_URL, request->url_.c_str());
  api.easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  api.easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  api.easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  api.easySetopt(e, CURLOPT_MAXREDIRS, 5L);
  api.easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  api.easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  api.easySetopt(e, CURLOPT_TIMEOUT_MS, ms);
  api.easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  api.easySetopt(e, CURLOPT_NOSIGNAL, 1L);
  api.easySetopt(e, CURLOPT_USERAGENT, "blocktoe");
  api.easySetopt(e, CURLOPT_HEADERFUNCTION, Library::stopAfterTheHead);
  api.easySetopt(e, CURLOPT_HEADERDATA, t.get());
  api.easySetopt(e, CURLOPT_WRITEFUNCTION, Library::stopAtTheBody);
  api.easySetopt(e, CURLOPT_WRITEDATA, t.get());
  api.easySetopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  if (api.multiAdd(library_->multi, e) != CURLM_OK) {
    settle(*request, "the web library refused the request", 0);
    return nullptr;
  }
  t->added = true;
  return t;
}

void WebService::advance() {
  const Curl& api = library_->api;
  CURLM* multi = library_->multi;
  int stillRunning = 0;
  api.multiPerform(multi, &stillRunning);
  int queued = 0;
  while (CURLMsg* m = api.multiInfoRead(multi, &queued)) {
    if (m->msg != CURLMSG_DONE) continue;
    const auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](const auto& t) {
      return static_cast<const Library::Download&>(*t).easy == m->easy_handle;
    });
    if (it == transfers_.end()) continue;
    const auto& t = static_cast<const Library::Download&>(**it);
    long status = 0;
    api.easyGetinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    const CURLcode code = m->data.result;
    std::string error;
    using Stop = Library::Download::Stop;
    const bool statusIn = code == CURLE_WRITE_ERROR && t.stopped == Stop::kStatusIn;
    if (t.stopped == Stop::kHeadTooLong)
      error = "the answer's head is longer than " + std::to_string(Library::kMostHeadBytes / 1024) +
              " KiB";
    else if (code != CURLE_OK && !statusIn)
      error = t.errorText[0] ? t.errorText : api.easyStrerror(code);
    finish(static_cast<std::size_t>(it - transfers_.begin()), std::move(error), status);
  }
}

}  // namespace bt
