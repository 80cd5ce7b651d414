/*
 * Signs the player in to the cloud service and shows how it went. At start it follows changes of
 * the user and tries the platform's own sign-in; the buttons offer a new account, an address with
 * password, or a guest. Results of these requests are queued as outcomes, which a routine applies
 * once a second, while showStatus empties the queue and writes at once. The user field mirrors the
 * service's user and is changed only in AuthStateChanged.
 */
#include "game/core/boot/login.h"

#include <fmt/format.h>

#include <utility>

#include "engine/widgets/label.h"
#include "engine/widgets/text_field.h"
#include "game/core/ui/ui_manager.h"
#include "game/texts/placeholder.h"
#include "game/texts/translation_manager.h"
#include "platform/device.h"

namespace vigil {
namespace {

constexpr float kAttendanceDelay = 1.5f;

void logSignIn(const std::string& name, const std::string& id) {
  logInfo(fmt::format("User signed in successfully: {} ({})", name, id));
}

// The account as the player knows it: its name, and the address where it has one.
std::string accountOf(const CloudUser& user) {
  const std::string& name = user.displayName.empty() ? user.id : user.displayName;
  // A user with neither name nor address is shown by the id alone.
  return user.email.empty() ? name : fmt::format("{} ({})", name, user.email);
}

// The service's own words are for the log; the player is told whether it could be reached at all.
std::string failureOf(const CloudResult& result) {
  return texts().label(result.status == 0 ? "accountNoNetwork" : "accountSignInFailed");
}

}  // namespace

void Login::onStart() {
  auth = &device().cloud;
  userChanges_ = auth->onUserChanged([this] { AuthStateChanged(); });
  // Picks up a user who is already signed in, for whom no change need be reported. With nobody
  // signed in it does nothing.
  AuthStateChanged();
  start(pollOutcomes());
  ServicesSignIn();
}

void Login::AuthStateChanged() {
  // A repeated report of the same user ends here, so it neither restarts the attendance delay nor
  // overwrites the status.
  if (auth->currentUser() == user) return;
  const std::optional<CloudUser> previous = std::exchange(user, auth->currentUser());
  if (user) {
    logInfo("Signed in " + user->id);
    loginOff = false;
    start(Wait());
    showStatus(fillText(texts().label("accountSignedInAs"), accountOf(*user)));
  } else {
    // There is a previous user here, because two empty values count as equal and return above.
    logInfo("Signed out " + previous->id);
    showStatus(texts().label("accountSignedOut"));
    ExitWait();
  }
}

void Login::ServicesSignIn() {
  showStatus(texts().label("accountChecking"));
  auth->authenticatePlayer(guard_([this](const CloudResult& result) {
    // The first of two steps: the platform only supplies a token, which CoLogin then exchanges for
    // a cloud user.
    if (result.ok()) return CoLogin(result.value.text);
    recordFailure(result, failureOf(result));
  }));
}

void Login::CoLogin(const std::string& idToken) {
  showStatus(texts().label("accountSigningIn"));
  auth->signInWithIdToken(idToken, guard_([this](const CloudResult& result) {
                            if (!result.ok()) {
                              recordFailure(result, failureOf(result));
                              // Among the sign-in requests only this one sets loginOff when it
                              // fails; the others leave it as it was.
                              return ExitWait();
                            }
                            // The result itself is not read for the account: user is, so
                            // AuthStateChanged must have set it before this callback runs.
                            logSignIn(user->displayName, user->id);
                            recordSuccess(fillText(texts().label("accountSignedIn"), accountOf(*user)));
                          }));
}

void Login::JoinBtnOnClick() {
  // The fields are copied into email and password first, since CreateUser reads those members and
  // not the widgets.
  takeCredentials(inputTextEmail->text(), inputTextPassword->text());
  CreateUser();
}

void Login::CreateUser() {
  showStatus(texts().label("accountCreating"));
  auth->createUser(email, password, guard_([this](const CloudResult& result) {
                     if (!result.ok()) return recordFailure(result, texts().label("accountCreateFailed"));
                     logInfo(fmt::format("User created: {} ({})", user->displayName, user->id));
                     recordSuccess(texts().label("accountCreated"));
                   }));
}

void Login::LoginBtnOnClick() {
  const Settings& settings = device().settings;
  // A test address in the settings takes the place of whatever was typed.
  if (settings.testEmail.empty()) {
    takeCredentials(inputTextEmail->text(), inputTextPassword->text());
  } else {
    takeCredentials(settings.testEmail, settings.testPassword);
  }
  LoginUser();
}

void Login::LoginUser() {
  showStatus(texts().label("accountSigningIn"));
  auth->signInWithEmail(email, password, guard_([this](const CloudResult& result) {
                          if (!result.ok()) return recordFailure(result, texts().label("accountSignInFailed"));
                          logSignIn(user->displayName, "UserId" + user->id);
                          // Without a text the label keeps what it shows, but the outcome still
                          // starts the attendance delay.
                          recordSuccess(std::nullopt);
                        }));
}

void Login::OnClickLoginAnonymous() {
  auth->signInAnonymously(guard_([this](const CloudResult& result) {
    if (!result.ok()) return recordFailure(result, texts().label("accountGuestFailed"));
    recordSuccess(fillText(texts().label("accountGuestSignedIn"), accountOf(*user)));
  }));
}

// Only asks the service; the status and loginOff follow in AuthStateChanged once the user is gone.
void Login::SignOut() { auth->signOut(); }

Routine Login::Wait() {
  co_await seconds(kAttendanceDelay);
  // Both a new user and a successful outcome start this routine, so it can run twice for one
  // sign-in; the second run just sets the same state again.
  UIManager::instance->attendButton->setActive(true);
}

void Login::ExitWait() { loginOff = true; }

void Login::takeCredentials(const std::string& address, const std::string& secret) {
  email = address;
  password = secret;
  logInfo("email: " + email);
}

void Login::recordSuccess(std::optional<std::string> status) {
  // The flag changes at once, while the text waits for the next pass over the outcomes.
  loginOff = false;
  outcomes_.push_back({std::move(status), true});
}

void Login::recordFailure(const CloudResult& result, std::string status) {
  logWarning("Sign-in failed: " + result.error);
  outcomes_.push_back({std::move(status), false});
}

Routine Login::pollOutcomes() {
  for (;;) {
    co_await seconds(1);
    applyOutcomes();
  }
}

void Login::applyOutcomes() {
  // The queue is emptied before the loop, so each outcome is applied once and one added meanwhile
  // waits for the next pass. Of several texts the last stays on the label.
  for (const Outcome& outcome : std::exchange(outcomes_, {})) {
    if (outcome.status) loginResult->setText(*outcome.status);
    if (outcome.signedIn) start(Wait());
  }
}

void Login::showStatus(const std::string& status) {
  applyOutcomes();  // Otherwise an older outcome would replace this text within the second.
  loginResult->setText(status);
}

}  // namespace vigil
