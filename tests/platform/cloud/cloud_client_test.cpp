/*
 * Drives the cloud client through sign-in, reads, writes, listeners and transactions, either on a
 * database in the phone's own directory or against a server process. Requests are queued by a call
 * and answered from deliver(), so a test decides when answers arrive. Time is the phone's own
 * number, which tests move by hand to expire tokens or end a wait. Where refusals or connections
 * must be counted, a FlakyLink stands between client and server.
 */
#include "platform/cloud/cloud_client.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <openssl/pem.h>

#include <atomic>
#include <fstream>

#include "cloud/accounts.h"
#include "support/cloud_process.h"
#include "support/flaky_link.h"

namespace vigil {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// A device with a client whose requests can be awaited one by one.
struct Phone {
  // The clock lambda reads the member now at each call, so a test moves the client's time by
  // changing it. It holds this phone's address, so a Phone must stay where it was built.
  explicit Phone(const std::string& endpoint = "")
      : cloud(makeCloudClient({directory.path(), endpoint, [this] { return now; }, true})) {}

  template <class Operation, class... Arguments>
  CloudResult await(Operation operation, Arguments... arguments) {
    // This stands as the result unless deliver() brings the answer within this call. Tests whose
    // answer comes in a later deliver() pass callbacks of their own instead of using await().
    CloudResult result{"never answered"};
    ((*cloud).*operation)(arguments..., [&](const CloudResult& answer) { result = answer; });
    cloud->deliver();
    return result;
  }
  CloudResult authenticate() { return await(&CloudClient::authenticatePlayer); }
  // The text that authenticatePlayer answers with is the token that the sign-in takes, so this
  // makes two requests, one after the other.
  CloudResult signIn() { return await(&CloudClient::signInWithIdToken, authenticate().value.text); }
  CloudResult read(const std::string& path) { return await(&CloudClient::read, path); }
  CloudResult write(const std::string& path, const std::string& json) { return await(&CloudClient::write, path, json); }
  fs::path keyFile() const { return directory.path() / "account.key"; }

  // The order of the members matters: the directory must exist before the client is given its
  // path, and is destroyed after the client.
  TempDirectory directory;
  int64_t now = 1'800'000'000'000;
  std::unique_ptr<CloudClient> cloud;
};

// Issuer and subject are one name and the key signs its own certificate, so trusting this file is
// enough to trust the server. Certificate and key go into the same PEM file, which therefore
// serves as both --cert and --key.
void writeSelfSignedCertificate(const fs::path& file, const char* host) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* certificate = X509_new();
  // Valid from an hour ago to an hour ahead.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  // This name belongs to the certificate and is freed with it.
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_set_pubkey(certificate, key);
  // The signature covers the fields set above, so signing comes last.
  X509_sign(certificate, key, EVP_sha256());
  BIO* out = BIO_new_file(file.c_str(), "w");
  PEM_write_bio_X509(out, certificate);
  PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  BIO_free(out);
  X509_free(certificate);
  EVP_PKEY_free(key);
}

TEST(CloudClient, AnswersInOrderAndOnlyToTheLiving) {
  Phone phone;
  ASSERT_TRUE(phone.signIn().ok());
  std::vector<std::string> seen;
  const auto note = [&](const CloudResult& result) { seen.push_back(result.value.text); };
  const CloudGuard living;
  phone.cloud->read("users/player1/stamp", living(note));
  phone.cloud->write("users/player1/stamp", CloudClient::kServerTimestamp, {});
  // This guard is a temporary that dies at the end of the statement, before deliver(), so its
  // callback must not run. Of three reads, two are heard: one from before the write, which finds
  // nothing, and one from after it, which finds the phone's clock as the timestamp.
  phone.cloud->read("users/player1/stamp", CloudGuard()(note));
  phone.cloud->read("users/player1/stamp", living(note));
  EXPECT_TRUE(seen.empty());
  phone.cloud->deliver();
  EXPECT_THAT(seen, ElementsAre("", "1800000000000"));
}

TEST(CloudClient, RenewsExpiredTokensUnnoticedUntilSignOut) {
  Phone phone;
  int changes = 0;
  const CloudSubscription subscription = phone.cloud->onUserChanged([&] { ++changes; });
  ASSERT_TRUE(phone.signIn().ok());
  phone.now += 2 * cloud::kRefreshLifeMs;
  EXPECT_EQ(phone.write("users/player1/a", "1").error, "");

  // The new account becomes the current user, player2, whose path is written to below. The quotes
  // and the blank in the password have to survive being sent.
  ASSERT_TRUE(phone.await(&CloudClient::createUser, "a@b.c", "pass \"word\"").ok());
  phone.now += 2 * cloud::kTokenLifeMs;
  EXPECT_EQ(phone.write("users/player2/a", "1").error, "");

  phone.cloud->signOut();
  EXPECT_FALSE(phone.read("users/player2/a").ok());
  EXPECT_FALSE(phone.cloud->currentUser());
  // Signing in, creating the user and signing out make three changes; the renewals in between are
  // not reported.
  EXPECT_EQ(changes, 3);
}

TEST(CloudClient, KeepsTheAccountKeyPrivateAndNeverReplacesIt) {
  Phone phone;
  EXPECT_EQ(phone.authenticate().value.text, phone.authenticate().value.text);
  EXPECT_EQ(fs::status(phone.keyFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // A key cut short must give an error that names the file. The size is still 10 afterwards, which
  // shows that no new key was written over it, since that would lose the account.
  fs::resize_file(phone.keyFile(), 10);
  EXPECT_THAT(phone.authenticate().error, HasSubstr("account.key"));
  EXPECT_EQ(fs::file_size(phone.keyFile()), 10u);
}

TEST(CloudClient, FailsCleanlyWithoutANetworkOrOnADamagedDatabase) {
  EXPECT_FALSE(Phone("off").authenticate().ok());
  EXPECT_FALSE(Phone("off").read("Version").ok());

  Phone phone;
  // The database is 5000 bytes of x. Signing in must fail and leave them there, not start afresh
  // over them.
  std::ofstream(phone.directory.path() / "cloud.db") << std::string(5000, 'x');
  EXPECT_FALSE(phone.signIn().ok());
  EXPECT_EQ(fs::file_size(phone.directory.path() / "cloud.db"), 5000u);
}

TEST(CloudClient, SendsPlainHttpOnlyToThisMachine) {
  for (const char* url : {"http://localhost:1", "http://127.0.0.2:1/", "http://[::1]:1", "https://example.com"}) {
    EXPECT_NO_THROW(Phone{url}) << url;
  }
  for (const char* url : {"http://example.com", "http://127.0.0.1.example.com", "http://10.0.0.1", "example.com",
                          "http://localhost@example.com", "https://example.com:99999"}) {
    EXPECT_THROW(Phone{url}, std::invalid_argument) << url;
  }
}

TEST(CloudClient, AcceptsOnlyATrustedCertificateForTheRightHost) {
  const struct {
    const char* host;
    bool trusted;
    bool accepted;
  } cases[] = {{"127.0.0.1", true, true}, {"127.0.0.1", false, false}, {"example.com", true, false}};
  for (const auto& [host, trusted, accepted] : cases) {
    const TempDirectory directory;
    const std::string pem = directory.path() / "server.pem";
    writeSelfSignedCertificate(pem, host);
    const CloudProcess server({"--cert", pem, "--key", pem});
    // OpenSSL takes its trusted certificates from this file, so the variable is set before the
    // client connects and removed after each case, or the next would inherit the trust. In the
    // third case the certificate is trusted but names another host than the server's address.
    if (trusted) ::setenv("SSL_CERT_FILE", pem.c_str(), 1);
    EXPECT_EQ(Phone(server.url()).signIn().ok(), accepted) << host << " " << trusted;
    ::unsetenv("SSL_CERT_FILE");
  }
}

TEST(CloudClient, TheSameKeyIsTheSameAccountAndAnotherIsRefused) {
  const CloudProcess server;
  Phone first(server.url()), second(server.url()), stranger(server.url());
  ASSERT_TRUE(first.signIn().ok());
  // The key is copied before the second phone first signs in, so that it finds this key and
  // becomes player1 as well.
  fs::copy_file(first.keyFile(), second.keyFile());
  ASSERT_TRUE(second.signIn().ok() && stranger.signIn().ok());

  std::vector<std::string> seen;
  const CloudSubscription listener = first.cloud->listen(
      "users/player1/device", [&](const CloudResult& result) { seen.push_back(result.value.text); });
  first.cloud->deliver();
  EXPECT_TRUE(second.write("users/player1/device", R"("second")").ok());
  EXPECT_FALSE(stranger.write("users/player1/device", R"("stranger")").ok());
  EXPECT_FALSE(stranger.read("users/player1/device").ok());
  // Ten seconds pass on the first phone's clock, a second at a time, for the listener to hear of
  // the other phone's write. It is told once, and not again while the value stays the same.
  for (int second = 0; second < 10; ++second) {
    first.now += 1000;
    first.cloud->deliver();
  }
  EXPECT_THAT(seen, ElementsAre("", "second"));
}

TEST(CloudClient, ATransactionStartsOverWhenSomeoneElseWrote) {
  const CloudProcess server;
  Phone phone(server.url()), rival(server.url());
  ASSERT_TRUE(phone.signIn().ok() && rival.signIn().ok());
  // The function may run more than once. At first it finds no value, has the rival write 10 and
  // returns 1, which must not be stored; run again it finds 10 and returns 11. The rival writes
  // only when there is no value, so the second run is undisturbed.
  const CloudClient::Transaction addOne = [&](const CloudValue& value) {
    if (!value.exists()) rival.write("stageScores", "10");
    return std::to_string(value.toInt() + 1);
  };
  EXPECT_TRUE(phone.await(&CloudClient::transact, "stageScores", addOne).ok());
  EXPECT_EQ(rival.read("stageScores").value.toInt(), 11);
}

TEST(CloudClient, ASilentServerDoesNotHoldUpATick) {
  CloudProcess server;
  // The last option, which Phone sets to true, is left out here, and deliver() returns while the
  // request is still open.
  const auto cloud = makeCloudClient({"", server.url(), [] { return 0; }});
  server.freeze();
  bool answered = false;
  cloud->read("Version", [&](const CloudResult&) { answered = true; });
  cloud->deliver();
  EXPECT_FALSE(answered);
  server.kill();
}

// A server too busy for a request says when to ask again. The client asks once more by then, on the game's clock,
// while the game goes on and the requests behind wait their turn; it waits no longer than 3 s, and asks nothing
// else again.
TEST(CloudClient, AsksOnceMoreWhenABusyServerSaysWhen) {
  const CloudProcess server;
  const struct {
    int status;
    const char* retryAfter;
    int refusals;    // Of the reads, from the first.
    int64_t waitMs;  // Before it asks again, or 0 when it does not.
    bool ok;
  } cases[] = {{503, "2", 1, 2000, true},
               {503, "2", 2, 2000, false},
               {503, "3600", 1, 3000, true},
               {503, "", 1, 0, false},
               {503, "soon", 1, 0, false},
               {429, "2", 1, 0, false},
               {503, "99999999999999999999", 1, 3000, true}};
  for (const auto& [status, retryAfter, refusals, waitMs, ok] : cases) {
    SCOPED_TRACE(fmt::format("{} with Retry-After \"{}\", {} refused", status, retryAfter, refusals));
    std::atomic<int> reads = 0, writes = 0;
    FlakyLink link(server.url());
    Phone phone(link.url());
    ASSERT_TRUE(phone.signIn().ok());
    // Refusals begin after signing in, so the sign-in is neither refused nor counted.
    link.refuse(
        [&](const std::string& method, const std::string&) {
          writes += method == "PUT";
          // Counts reads alone and refuses the first of them: with refusals at 1, the first is
          // refused and the second goes through.
          return method == "GET" && ++reads <= refusals;
        },
        status, retryAfter);
    std::optional<CloudResult> read;
    phone.cloud->read("Version", [&](const CloudResult& result) { read = result; });
    phone.cloud->write("users/" + phone.cloud->currentUser()->id + "/a", "1", {});
    phone.cloud->deliver();
    if (waitMs > 0) {
      // One millisecond before the wait is over, 1999 of 2000, nothing is asked again, and the
      // write behind the read has not been sent either.
      phone.now += waitMs - 1;
      phone.cloud->deliver();
      EXPECT_FALSE(read);
      EXPECT_EQ(reads, 1);
      EXPECT_EQ(writes, 0);
      phone.now += 1;
      phone.cloud->deliver();
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ok(), ok) << read->error;
    EXPECT_EQ(read->status, ok ? 0 : status);
    EXPECT_EQ(reads, waitMs > 0 ? 2 : 1);
    EXPECT_EQ(writes, 1);
  }
}

TEST(CloudClient, KeepsItsConnectionFromRequestToRequest) {
  const CloudProcess server;
  FlakyLink link(server.url());
  Phone phone(link.url());
  ASSERT_TRUE(phone.signIn().ok());
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(phone.read("Version").ok());
  // The sign-in and the five reads all share one connection.
  EXPECT_EQ(link.connections(), 1);
}

TEST(CloudClient, AGameThatEndsWhileABusyServerHasItWaitDoesNotAskAgain) {
  const CloudProcess server;
  std::atomic<int> reads = 0;
  FlakyLink link(server.url());
  {
    Phone phone(link.url());
    ASSERT_TRUE(phone.signIn().ok());
    // The count is never zero after the increment, so each read is refused.
    link.refuse([&](const std::string& method, const std::string&) { return method == "GET" && ++reads; }, 503, "2");
    phone.cloud->read("Version", {});
    // The phone is destroyed at the end of this block with its read still waiting to be repeated,
    // and the reads are counted after that.
    phone.cloud->deliver();
  }
  EXPECT_EQ(reads, 1);
}

TEST(CloudClient, OnlyAConfirmedWriteOutlivesAKilledServer) {
  CloudProcess server;
  Phone phone(server.url());
  ASSERT_TRUE(phone.signIn().ok());
  ASSERT_TRUE(phone.write("users/player1/a", "1").ok());

  // The frozen server cannot confirm the write before it is killed, so the client has to report a
  // failure. An answer that never came would leave confirmed empty, which does not equal false.
  server.freeze();
  std::optional<bool> confirmed;
  phone.cloud->write("users/player1/a", "2", [&](const CloudResult& result) { confirmed = result.ok(); });
  server.kill();
  phone.cloud->deliver();
  EXPECT_EQ(confirmed, false);

  server.restart();
  // The same phone goes on after the restart, and finds the value that was confirmed, 1, not the 2
  // that was not.
  EXPECT_EQ(phone.read("users/player1/a").value.text, "1");
}

}  // namespace
}  // namespace vigil
