#include "platform/cloud/cloud_session.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace vigil {
namespace {

constexpr int kTransactionAttempts = 10;

CloudValue valueOf(const cloud::Response& response) {
  std::optional<CloudValue> value = CloudValue::parse(response.body);
  if (value && response.status == cloud::kOk) return std::move(*value);
  const std::string reason = value ? value->child("error").text : "";
  throw cloud::Refusal(static_cast<cloud::Status>(response.status),
                       reason.empty() ? "unreadable answer with status " + std::to_string(response.status) : reason);
}

}  // namespace

std::string recordJson(const CloudClient::Changes& members) {
  std::string text = "{";
  for (const auto& [name, json] : members) {
    if (text.size() > 1) text += ',';
    text += CloudValue::quote(name) + ":" + json;
  }
  return text + "}";
}

cloud::Request authRequest(const std::string& operation, const CloudClient::Changes& texts) {
  CloudClient::Changes members = texts;
  for (auto& [name, text] : members) text = CloudValue::quote(text);
  return {"POST", "/auth/" + operation, recordJson(members)};
}

void CloudSession::requireNetwork() const {
  if (!transport_) throw std::runtime_error("there is no network");
}

// A server that is too busy answers 503 and says when to ask again; a 503 that does not say so means
// that its storage failed, and asking again would not help. Only one more try, and a wait cut
// short, so that a server cannot hold the game's requests for long.
cloud::Response CloudSession::send(const cloud::Request& request) {
  requireNetwork();
  cloud::Response response = transport_->send(request, nowMs_);
  if (response.status != cloud::kUnavailable || response.retryAfterSeconds <= 0) return response;
  const int64_t waitMs = std::min(response.retryAfterSeconds, kMaxRetryWaitMs / 1000) * 1000;
  return pause_(waitMs) ? transport_->send(request, nowMs_) : response;
}

cloud::Response CloudSession::sendSigned(cloud::Request request) {
  request.token = token_;
  cloud::Response response = send(request);
  if (response.status != cloud::kUnauthorized || !renewal_) return response;
  request.token = token_ = valueOf(send(*renewal_)).child("token").text;
  return send(request);
}

CloudUser CloudSession::signIn(const cloud::Request& request) {
  const CloudValue answer = valueOf(send(request));
  if (answer.child("id").text.empty()) throw std::runtime_error("the answer names no user");
  token_ = answer.child("token").text;
  // The account key never expires, so it renews best. A password is not kept for that.
  renewal_ = request.path == "/auth/key"
                 ? request
                 : authRequest("refresh", {{"refreshToken", answer.child("refreshToken").text}});
  return {answer.child("id").text, answer.child("displayName").text, answer.child("email").text};
}

void CloudSession::signOut() {
  cloud::Request request = authRequest("sign-out", {});
  request.token = std::exchange(token_, "");
  renewal_.reset();
  if (!request.token.empty()) send(request);
}

CloudValue CloudSession::call(const cloud::Request& request) { return valueOf(sendSigned(request)); }

void CloudSession::transact(const std::string& path, const CloudClient::Transaction& change) {
  for (int attempt = 0; attempt < kTransactionAttempts; ++attempt) {
    const cloud::Response current = sendSigned({"GET", path});
    const std::optional<std::string> next = change(valueOf(current));
    if (!next) return;
    const cloud::Response stored = sendSigned({"PUT", path, *next, "", current.etag});
    if (stored.status != cloud::kPreconditionFailed) {
      valueOf(stored);
      return;
    }
  }
  throw std::runtime_error("the value keeps changing");
}

}  // namespace vigil
