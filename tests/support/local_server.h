#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace bt::test {

// A tiny blocking HTTP server on 127.0.0.1 for one kind of answer: a status line with an empty
// body, with a body that never ends or whose bytes never come, a head that never ends, or
// silence until it is stopped.
// It serves any number of requests on its own thread.
class LocalServer {
 public:
  enum class Body { kEmpty, kEndless, kNeverComes, kEndlessHead };
  // status 0: accept and never answer.
  explicit LocalServer(int status, Body body = Body::kEmpty) : status_(status), body_(body) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    ::listen(fd_, 8);
    thread_ = std::thread([this] { serve(); });
  }
  ~LocalServer() {
    stop_ = true;
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }

  // An address on which nothing listens: a port just freed.
  static std::string refusedUrl() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/probe";
  }

 private:
  void serve() {
    while (!stop_) {
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) return;
      char buffer[2048];
      [[maybe_unused]] const auto got = ::read(c, buffer, sizeof buffer);
      if (body_ == Body::kEndlessHead) {
        const std::string line = "X-Filler: " + std::string(1000, 'x') + "\r\n";
        bool open = answer(c, "HTTP/1.1 " + std::to_string(status_) + " Answer\r\n");
        while (!stop_ && open) open = answer(c, line);
      } else if (status_ != 0) {
        const char* length = body_ == Body::kEmpty ? "0" : "1000000000000";
        answer(c, "HTTP/1.1 " + std::to_string(status_) + " Answer\r\nContent-Length: " + length +
                      "\r\nConnection: close\r\n\r\n");
      }
      if (body_ == Body::kEndless) {
        const std::string chunk(64 * 1024, 'x');
        while (!stop_ && answer(c, chunk)) {
        }
      }
      while (!stop_ && (status_ == 0 || body_ == Body::kNeverComes))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ::close(c);
    }
  }

  // False once the client has gone; MSG_NOSIGNAL: its going must not kill the test with SIGPIPE.
  static bool answer(int c, const std::string& bytes) {
    return ::send(c, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0;
  }

  int status_;
  Body body_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace bt::test
