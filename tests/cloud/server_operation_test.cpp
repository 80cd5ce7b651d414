// What a real vigil-cloud tells its operator, and how it keeps going and stops.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <list>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>

#include "support/cloud_process.h"
#include "support/raw_peer.h"

namespace vigil {
namespace {

// The times that the server has said, in its lines once a second, that it did what `what` says.
int toldTimes(const CloudProcess& server, const std::string& what) {
  const std::string errors = server.errors();
  const std::regex told("(\\d+) " + what);
  int times = 0;
  for (auto it = std::sregex_iterator(errors.begin(), errors.end(), told); it != std::sregex_iterator(); ++it) {
    times += std::stoi((*it)[1]);
  }
  return times;
}

// Waits a few seconds at most for the server to say it.
int awaitTold(const CloudProcess& server, const std::string& what, int times) {
  for (int round = 0; round < 100 && toldTimes(server, what) < times; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return toldTimes(server, what);
}

TEST(CloudOperation, RefusalsAreToldWithTheirCounts) {
  CloudProcess server({"--max-connections", "4"});
  std::list<RawPeer> peers;
  for (int i = 0; i < 10; ++i) peers.emplace_back(server.port(), "GET /db/Version HTTP/1.1\r\n", 3);
  EXPECT_EQ(awaitTold(server, "connections? dropped to make room at --max-connections", 6), 6) << server.errors();
  const std::string errors = server.errors();
  EXPECT_LE(std::count(errors.begin(), errors.end(), '\n'), 2) << "at most a line a second";
}

TEST(CloudOperation, AcceptingGoesOnOnceFilesAreFreeAgain) {
  CloudProcess server;
  rlimit files{};
  ASSERT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, nullptr, &files), 0);
  const auto open = std::distance(std::filesystem::directory_iterator("/proc/" + std::to_string(server.pid()) + "/fd"),
                                  std::filesystem::directory_iterator());
  const rlimit few{static_cast<rlim_t>(open) + 16, files.rlim_max};
  ASSERT_EQ(::prlimit(server.pid(), RLIMIT_NOFILE, &few, nullptr), 0);
  {
    std::list<RawPeer> idle;
    for (int i = 0; i < 80; ++i) idle.emplace_back(server.port(), "", 3);
    EXPECT_GT(awaitTold(server, "connections? not accepted \\(Too many open files\\)", 1), 0) << server.errors();
  }
  EXPECT_TRUE(RawPeer(server.port(), "GET /db/Version HTTP/1.1\r\n\r\n", 4).answer().starts_with("HTTP/1.1 200"));
}

// A reader that keeps its pace, as slow as it may be, holds a server that is told to stop for a few
// seconds only.
TEST(CloudOperation, AStopWaitsForAnswersOnTheirWayOnlyAWhile) {
  CloudProcess server;
  httplib::Client client(server.url());
  const auto session = nlohmann::json::parse(
      client.Post("/auth/key", R"({"key":")" + std::string(64, 'a') + "\"}", "application/json")->body);
  const std::string folder = "/db/users/" + session.at("id").get<std::string>();
  const std::string token = session.at("token");
  client.set_bearer_token_auth(token);
  const std::string value = '"' + std::string(440'000, 'x') + '"';
  for (const char* member : {"/a", "/b"})
    ASSERT_EQ(client.Put(folder + member, value, "application/json")->status, 200);

  const int reader = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(server.port())), {htonl(INADDR_LOOPBACK)}, {}};
  ASSERT_EQ(::connect(reader, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::string request = "GET " + folder + " HTTP/1.1\r\nAuthorization: Bearer " + token + "\r\n\r\n";
  ASSERT_EQ(::send(reader, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
  // 20 KB/s, which would take some 45 s for the whole answer.
  std::atomic<bool> reading = true;
  std::thread steady([&] {
    char bytes[2000];
    while (reading && ::recv(reader, bytes, sizeof bytes, 0) > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(server.terminate(std::chrono::seconds(20)));
  reading = false;
  ::shutdown(reader, SHUT_RDWR);
  steady.join();
  ::close(reader);
}

}  // namespace
}  // namespace vigil
