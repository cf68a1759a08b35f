#include "engine/services/web.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "support/local_server.h"

namespace bt {
namespace {

using test::LocalServer;

// Polls as the frames would, with a wall-clock bound far above any limit used here.
void pollUntilDone(Engine& engine, const WebRequest& r) {
  // On giving up it returns without failing, so callers check done() themselves.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!r.done() && std::chrono::steady_clock::now() < give_up) {
    engine.web().poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// An engine with the web service the program gives it, and nothing else.
struct WebEngine : Engine {
  WebEngine() : Engine(EngineConfig{nullptr, nullptr, 1}) {
    // The service takes a reference to the engine, so it is attached once the Engine base has been
    // built.
    setWeb(std::make_unique<WebService>(*this));
  }
};

struct Answer {
  int status;
  bool failed;
};

class WebAnswerTest : public ::testing::TestWithParam<Answer> {};

TEST_P(WebAnswerTest, StatusFourHundredOrMoreIsAnError) {
  LocalServer server(GetParam().status);
  WebEngine engine;
  const auto r = engine.web().get(server.url());
  // The request counts as a background operation from get() on, before the first poll.
  EXPECT_EQ(engine.backgroundOperations(), 1);
  pollUntilDone(engine, *r);
  ASSERT_TRUE(r->done());
  EXPECT_EQ(r->status(), GetParam().status);
  EXPECT_EQ(r->failed(), GetParam().failed) << r->error();
  EXPECT_EQ(engine.backgroundOperations(), 0);
}

INSTANTIATE_TEST_SUITE_P(Local, WebAnswerTest,
                         ::testing::Values(Answer{204, false}, Answer{200, false},
                                           Answer{404, true}, Answer{500, true}),
                         [](const auto& info) {
                           return "Status" + std::to_string(info.param.status);
                         });

TEST(Web, RefusedConnectionIsAnError) {
  WebEngine engine;
  const auto r = engine.web().get(LocalServer::refusedUrl());
  pollUntilDone(engine, *r);
  ASSERT_TRUE(r->done());
  EXPECT_TRUE(r->failed());
}

TEST(Web, ServerThatNeverAnswersRunsIntoTheTimeLimit) {
  LocalServer silent(0);
  WebEngine engine;
  engine.web().setTimeLimit(std::chrono::milliseconds(300));
  const auto started = std::chrono::steady_clock::now();
  const auto r = engine.web().get(silent.url());
  pollUntilDone(engine, *r);
  ASSERT_TRUE(r->done());
  EXPECT_TRUE(r->failed());
  // Tighter than the 10 s after which pollUntilDone gives up, so a request that outlasts its 300
  // ms limit by far fails here.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// The status is in once the answer's head is: a body that never ends, or never comes, is not
// waited for. Reading it would run the request into its time limit and fail it.
TEST(Web, TheRequestEndsWithTheAnswersHead) {
  struct Case {
    int status;
    LocalServer::Body body;
    bool failed;
  };
  using Body = LocalServer::Body;
  for (const Case c : {Case{200, Body::kEndless, false}, Case{200, Body::kNeverComes, false},
                       Case{500, Body::kEndless, true}, Case{404, Body::kNeverComes, true}}) {
    SCOPED_TRACE(std::to_string(c.status) + (c.body == Body::kEndless ? " endless" : " never"));
    LocalServer server(c.status, c.body);
    WebEngine engine;
    engine.web().setTimeLimit(std::chrono::seconds(3));
    const auto r = engine.web().get(server.url());
    pollUntilDone(engine, *r);
    ASSERT_TRUE(r->done());
    EXPECT_EQ(r->status(), c.status);
    EXPECT_EQ(r->failed(), c.failed) << r->error();
    EXPECT_EQ(r->error(), c.failed ? "HTTP status " + std::to_string(c.status) : "");
    EXPECT_EQ(engine.backgroundOperations(), 0);
  }
}

// A head that never ends is read only so far, and is an error.
TEST(Web, AnEndlessHeadIsCutShort) {
  LocalServer server(200, LocalServer::Body::kEndlessHead);
  WebEngine engine;
  engine.web().setTimeLimit(std::chrono::seconds(3));
  const auto r = engine.web().get(server.url());
  pollUntilDone(engine, *r);
  ASSERT_TRUE(r->done());
  EXPECT_EQ(r->error(), "the answer's head is longer than 64 KiB");
}

TEST(Web, OnlyWebAddressesAreFetched) {
  WebEngine engine;
  for (const char* url : {"file:///etc/hostname", ""}) {
    const auto r = engine.web().get(url);
    pollUntilDone(engine, *r);
    EXPECT_TRUE(r->done() && r->failed()) << url;
  }
  EXPECT_EQ(engine.backgroundOperations(), 0);
}

TEST(Web, DroppingTheLastHandleStopsTheRequest) {
  LocalServer silent(0);
  WebEngine engine;
  // The returned handle is a temporary that dies at the end of this statement, and a single poll
  // must then be enough to clear the request.
  engine.web().get(silent.url());
  engine.web().poll();
  EXPECT_EQ(engine.backgroundOperations(), 0);
  EXPECT_EQ(engine.web().running(), 0u);
}

}  // namespace
}  // namespace bt
