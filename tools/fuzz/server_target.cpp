// The server from the bytes of a request to those of its answer. Player 1 attacks; player 2's data
// must neither change nor show, and no request may make the service itself fail.
#include <nlohmann/json.hpp>

#include "cloud/http_gateway.h"
#include "cloud/service.h"
#include "cloud/temp_directory.h"
#include "fuzz/target.h"

namespace vigil::fuzz {
namespace {

using namespace cloud;

// The constructor signs in 'a' before 'b' so that the victim is player2; this path and the seeds
// rely on those names.
constexpr const char* kVictimPath = "/db/users/player2/SaveData";
constexpr const char* kVictimValue = "\"private-to-the-second-player\"";

// Adds the headers that no mutation could get right by chance, after the request line.
std::string withHeaders(std::string input, const std::string& token) {
  const size_t firstLineEnd = input.find("\r\n");
  const size_t headersEnd = input.find("\r\n\r\n");
  // Without a blank line there is no end of headers to count a body from, so the damaged input
  // goes on as it is.
  if (headersEnd == input.npos) return input;
  std::string headers = "\r\nAuthorization: Bearer " + token;
  // An absent name gives npos, the largest value, so this holds both when there is no length and
  // when the name stands only in the body. The 4 skips the blank line: a body of [] gets a length
  // of 2.
  if (input.find("Content-Length") > headersEnd) {
    headers += "\r\nContent-Length: " + std::to_string(input.size() - headersEnd - 4);
  }
  // The inserted text begins with a line break and ends without one, because the request line's
  // own break follows it.
  return input.insert(firstLineEnd, headers);
}

class Server {
 public:
  Server() {
    attacker_ = signIn('a');
    victim_ = signIn('b');
    ask({"PUT", kVictimPath, kVictimValue, victim_});
  }

  std::string run(const std::string& input) {
    const std::string request = withHeaders(input, attacker_);
    const std::string written = serveBytes(service_, request);

    // The last status line counts, as an interim 100 Continue may come before the final answer.
    // The code starts after the nine characters searched for.
    const size_t statusLine = written.rfind("HTTP/1.1 ");
    const std::string status = statusLine == std::string::npos ? "none" : written.substr(statusLine + 9, 3);
    if (status.starts_with('5')) throw std::runtime_error("the service failed: " + written);
    if (written.find(kVictimValue) != std::string::npos) {
      throw std::runtime_error("another player's data was shown");
    }
    if (status == "401") attacker_ = signIn('a');  // It may have signed itself out.
    if (status == "200" && victimValue() != kVictimValue) {
      throw std::runtime_error("another player's data was changed");
    }
    return status;
  }

 private:
  // Setup and checks call the service directly; only the input under test goes through serveBytes.
  Response ask(const Request& request) { return service_.handle(request, systemTimeMs()); }

  std::string signIn(char keyDigit) {
    const nlohmann::json body = {{"key", std::string(64, keyDigit)}};
    return nlohmann::json::parse(ask({"POST", "/auth/key", body.dump()}).body).at("token");
  }

  // Renews a lapsed session first, so that a refused read is not taken for changed data.
  std::string victimValue() {
    if (ask({"GET", kVictimPath, "", victim_}).status == kUnauthorized) victim_ = signIn('b');
    return ask({"GET", kVictimPath, "", victim_}).body;
  }

  // Declared before the service, which is built from its path and has to be destroyed before it.
  TempDirectory directory_;
  Service service_{directory_.path()};
  std::string attacker_;
  std::string victim_;
};

std::string seed(const std::string& line, const std::string& body = "", const std::string& header = "") {
  return line + " HTTP/1.1\r\n" + header + "\r\n" + body;
}

}  // namespace

// std::function copies what it holds, so the shared pointer keeps all copies on one Server. What
// one input stores is still there for the next, and a failure may therefore depend on the inputs
// before it.
Target serverTarget() {
  const std::string save = R"({"keys":["goldcost","diacost"],"values":[1500,20]})";
  const std::string login = R"({"email":"a@b.c","password":"long enough"})";
  return {{seed("GET /db/users/player1"), seed("GET /db/users/player1/SaveData/keys/1"),
           seed("GET /db/users/player2/SaveData"), seed("GET /db/Version"),
           seed("PUT /db/users/player1/SaveData", save), seed("PUT /db/users/player2/SaveData", save),
           seed("PUT /db/users/player1", R"({"a":{"b":[1,2.5,"c"]},"t":{"$server":"time"}})"),
           seed("PUT /db/users/player1/a/b/c", "4\r\nnull\r\n0\r\n\r\n", "Transfer-Encoding: chunked\r\n"),
           seed("PUT /db/stageScores", R"([{"score":5,"email":"e"}])"),
           seed("PUT /db/stageScores", "[]", "If-Match: \"0\"\r\n"),
           seed("PATCH /db/", R"({"/users/player1/score":100,"-k/player1/x/y":null})"),
           seed("POST /auth/key", R"({"key":")" + std::string(64, 'a') + "\"}"), seed("POST /auth/create", login),
           seed("POST /auth/email", login), seed("POST /auth/refresh", R"({"refreshToken":"00"})"),
           seed("POST /auth/anonymous"), seed("POST /auth/sign-out")},
          [server = std::make_shared<Server>()](const std::string& input) { return server->run(input); }};
}

}  // namespace vigil::fuzz
