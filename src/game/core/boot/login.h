// Signs the player in each time the play scene starts: first to the device's own account, then with its ID token to
// the cloud. The options screen also offers e-mail and anonymous accounts. Play never waits for any of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "platform/cloud/cloud_client.h"

namespace vigil {

class Label;
class TextField;

class Login : public Manager<Login> {
 public:
  // Outlives scene loads.
  static inline std::optional<CloudUser> user;
  // No sign-in of this run has succeeded.
  bool loginOff = true;

  TextField* inputTextEmail = nullptr;
  TextField* inputTextPassword = nullptr;
  Label* loginResult = nullptr;

  void onStart() override;

  void ServicesSignIn();
  void JoinBtnOnClick();
  void LoginBtnOnClick();
  void OnClickLoginAnonymous();
  void SignOut();

 private:
  // What an answer leaves for the next whole second.
  struct Outcome {
    std::optional<std::string> status;
    bool signedIn = false;
  };

  void AuthStateChanged();
  void CoLogin(const std::string& idToken);
  void CreateUser();
  void LoginUser();
  Routine Wait();
  void ExitWait();

  void takeCredentials(const std::string& address, const std::string& secret);
  void recordSuccess(std::optional<std::string> status);
  void recordFailure(const CloudResult& result, std::string status);
  Routine pollOutcomes();
  void applyOutcomes();
  void showStatus(const std::string& status);

  CloudClient* auth = nullptr;
  std::string email;
  std::string password;
  std::vector<Outcome> outcomes_;
  CloudSubscription userChanges_;
  CloudGuard guard_;
};

}  // namespace vigil
