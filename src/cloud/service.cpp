/*
 * Answers requests to sign in under /auth/ and to read or write a JSON tree under /db. handle()
 * picks the branch by path and method; the branches refuse by throwing, and handle() turns what is
 * thrown into an answer. Reads and writes work out who is asking from the request's token inside
 * the same store_ call that touches the tree, and a write makes its changes in one transaction.
 * answerBytes() goes through a read's look-up beforehand to learn its size.
 */
#include "cloud/service.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>

#include "cloud/json_text.h"
#include "cloud/secrets.h"

namespace vigil::cloud {
namespace {

using nlohmann::json;

constexpr std::string_view kAuthPrefix = "/auth/";
constexpr std::string_view kDatabasePrefix = "/db";
// The refusal in changesOf() spells this number out, so the two change together.
constexpr size_t kMaxChanges = 16;

struct Change {
  std::string path;
  json value;
};

std::filesystem::path databaseFile(const std::filesystem::path& directory) {
  std::filesystem::create_directories(directory);
  return directory / "cloud.db";
}

// contains() is false for a body that is no object, and it must come first, as a const json may
// not be indexed by a key it lacks.
std::string textMember(const json& body, const std::string& name) {
  if (!body.contains(name) || !body[name].is_string()) {
    throw Refusal(kBadRequest, "the body needs the text \"" + name + "\"");
  }
  return body[name];
}

std::string etagOf(const std::string& text) { return '"' + digest(text) + '"'; }

// Works in place and at any depth: at 5000 ms, {"at": {"$server": "time"}} becomes {"at": 5000}.
// Only an exact match is replaced; a record with a further member stays, and its children are
// searched.
void fillInTimestamps(json& value, int64_t nowMs) {
  static const json placeholder = {{"$server", "time"}};
  if (!value.is_structured()) return;
  if (value == placeholder) {
    value = nowMs;
    return;
  }
  for (json& child : value) fillInTimestamps(child, nowMs);
}

std::vector<Change> changesOf(const Request& request, std::string_view path, int64_t nowMs) {
  json body = parseBody(request.body);
  // Done before the body is split, so that all the changes of a request carry the same time.
  fillInTimestamps(body, nowMs);
  std::vector<Change> changes;
  if (request.method == "PUT") {
    changes.push_back({std::string(path), std::move(body)});
    return changes;
  }
  if (!body.is_object() || body.empty() || body.size() > kMaxChanges) {
    throw Refusal(kBadRequest, "an update is a record of 1 to 16 paths and their values");
  }
  // With the path "/a/", the names "b" and "/c/d" give "/a/b" and "/a/c/d".
  if (path.ends_with('/')) path.remove_suffix(1);
  for (const auto& [name, value] : body.items()) {
    changes.push_back({std::string(path) + (name.starts_with('/') ? "" : "/") + name, std::move(value)});
  }
  return changes;
}

}  // namespace

int64_t systemTimeMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Service::Service(const std::filesystem::path& directory, uint64_t maxStoreBytes)
    : store_(databaseFile(directory), maxStoreBytes) {}

Response Service::handle(const Request& request, int64_t nowMs) try {
  const std::string_view path = request.path;
  if (request.body.size() > kMaxBodyBytes) throw Refusal(kTooLarge, "the body is too large");
  if (path.starts_with(kAuthPrefix)) {
    return handleAuth(request, path.substr(kAuthPrefix.size()), nowMs);
  }
  // The slash is part of the test, so that "/dbx" is not found. Below, "/db/a" leaves "/a" and
  // "/db" leaves an empty path.
  if (path != kDatabasePrefix && !path.starts_with("/db/")) {
    throw Refusal(kNotFound, "no such request");
  }
  const std::string_view inTree = path.substr(kDatabasePrefix.size());
  if (request.method == "GET") return read(request, inTree, nowMs);
  if (request.method == "PUT" || request.method == "PATCH") return write(request, inTree, nowMs);
  throw Refusal(kMethodNotAllowed, "use GET, PUT or PATCH");
} catch (const Refusal& refusal) {
  return failure(refusal.status, refusal.what(), refusal.retryAfterSeconds);
} catch (const std::exception& error) {
  return failure(kUnavailable, error.what());
}

// Locates the value as read() does, with the same user and access, so a read that would be refused
// there throws here too and counts as 0.
uint64_t Service::answerBytes(const Request& request, int64_t nowMs) try {
  const std::string_view path = request.path;
  if (request.method != "GET" || !path.starts_with("/db/")) return 0;
  uint64_t bytes = 0;
  store_.read([&] {
    bytes =
        tree_.sizeOf(locate(path.substr(kDatabasePrefix.size()), accounts_.userOf(request.token, nowMs), Access::Read));
  });
  return bytes;
} catch (const std::exception&) {
  return 0;  // A refusal, which is small.
}

Response Service::handleAuth(const Request& request, std::string_view operation, int64_t nowMs) {
  if (request.method != "POST") throw Refusal(kMethodNotAllowed, "use POST");
  // Handled apart, as it yields no session to answer with and reads no body.
  if (operation == "sign-out") {
    accounts_.signOut(request.token);
    return {kOk, "{}"};
  }
  const Session session = signIn(request, operation, nowMs);
  const json answer = {
      {"id", session.userId},   {"displayName", session.displayName}, {"email", session.email},
      {"token", session.token}, {"expiresIn", kTokenLifeMs / 1000},   {"refreshToken", session.refreshToken}};
  return {kOk, answer.dump()};
}

Session Service::signIn(const Request& request, std::string_view operation, int64_t nowMs) {
  // Parses the body only when a member is asked for, so "anonymous" needs none, and an unknown
  // operation is not found whatever its body holds.
  const auto member = [&](const char* name) { return textMember(parseBody(request.body), name); };
  const std::string& peer = request.peer;
  if (operation == "key") return accounts_.signInWithKey(member("key"), peer, nowMs);
  if (operation == "email") return accounts_.signInWithEmail(member("email"), member("password"), peer, nowMs);
  if (operation == "create") return accounts_.create(member("email"), member("password"), peer, nowMs);
  if (operation == "anonymous") return accounts_.createAnonymous(peer, nowMs);
  if (operation == "refresh") return accounts_.refresh(member("refreshToken"), nowMs);
  throw Refusal(kNotFound, "no such request");
}

Response Service::read(const Request& request, std::string_view path, int64_t nowMs) {
  Response response;
  store_.read([&] { response.body = tree_.read(locate(path, accounts_.userOf(request.token, nowMs), Access::Read)); });
  // Needs only the text already read, so the hashing stays out of store_.read().
  response.etag = etagOf(response.body);
  return response;
}

Response Service::write(const Request& request, std::string_view path, int64_t nowMs) {
  // Parsed before the transaction, so a malformed body never opens one.
  const std::vector<Change> changes = changesOf(request, path, nowMs);
  store_.transact([&] {
    const std::string user = accounts_.userOf(request.token, nowMs);
    // The tag is that of the value at the request's own path, even when a PATCH changes only parts
    // below it.
    if (!request.ifMatch.empty() && request.ifMatch != etagOf(tree_.read(locate(path, user, Access::Write)))) {
      throw Refusal(kPreconditionFailed, "the value has changed since it was read");
    }
    std::vector<Location> locations;
    std::set<std::string> owners;
    // Every path is located before the first write: a refused one stops the request early, and the
    // owners are all known for the count before the writes.
    for (const Change& change : changes) {
      owners.insert(locations.emplace_back(locate(change.path, user, Access::Write)).owner);
    }
    // A full store still lets a player replace a save with one no larger.
    const bool full = store_.full();
    // Must be taken before the writes. With 5000 before, a full store accepts 5000 after and
    // refuses 5001.
    const int64_t before = full ? tree_.bytesOf(owners) : 0;
    for (size_t i = 0; i < changes.size(); ++i) tree_.write(locations[i], changes[i].value);
    // Judged once all the changes are in, so one may grow by what another frees. A throw from here
    // on relies on transact() to undo the writes.
    for (const std::string& owner : owners) tree_.checkQuota(owner);
    if (full && tree_.bytesOf(owners) > before) {
      throw Refusal(kInsufficientStorage,
                    "the server's storage is full; a value can only be replaced by one no larger");
    }
  });
  return {kOk, "{}"};
}

void Service::setMinimumVersion(const std::string& version) {
  const json number = parseJson(version, 0);
  if (!number.is_number() || number < 0) {
    throw std::invalid_argument("a version is a decimal number such as 1.2");
  }
  // The location is given directly, without locate(), so no user's access is asked for. The
  // version is kept as a number: "1.10" is stored as 1.1.
  store_.transact([&] { tree_.write({"", "Version", {}}, number); });
}

}  // namespace vigil::cloud
