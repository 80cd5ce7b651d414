/*
 * Builds the cloud save card and the account card of the options screen. Each button calls
 * straight into its manager, and the managers get pointers to the buttons, fields and notes they
 * work with. Login and RealtimeDatabase must therefore exist before the rows are added.
 */
#include "game/core/boot/login.h"
#include "game/core/save/realtime_database.h"
#include "scenes/account/account_screens.h"

namespace vigil {
namespace {

// Gives both cards the same head, an icon beside a title. What the caller adds to the returned
// card comes below it.
Box section(Box rows, std::string_view icon, const std::string& title) {
  const Box card = rows.card().asColumn(12);
  const Box top = card.row(20);
  top.icon(icon, 84);
  top.line(title);
  return card;
}

}  // namespace

void addCloudSaveRows(Kit& kit, Box rows) {
  RealtimeDatabase& sync = *RealtimeDatabase::instance;
  const Box card = section(rows, "icons/cloud_save", kit.text("cloudTitle"));
  const std::vector<Control> controls =
      card.buttons({confirm("InitDatabase", kit.text("cloudSave"), [&sync] { sync.InitDatabase(); }),
                    plain("LoadSave", kit.text("cloudLoad"), [&sync] { sync.LoadSave(); })});
  // The controls come in the order of the list above: 0 is save and 1 is load. Reordering the
  // buttons means changing these indices too.
  sync.severSaveButton = controls[0].button;
  sync.severLoadButton = controls[1].button;
  card.note(kit.text(kit.device().cloud.staysOnDevice() ? "cloudOnDevice" : "severSaveInfo"));
}

void addAccountRows(Kit& kit, Box rows) {
  Login& login = *Login::instance;
  const Box card = section(rows, "icons/lock", kit.text("accountTitle"));
  // Made before the fields, so the result of a sign-in stands above them.
  login.loginResult = &card.note();
  login.inputTextEmail = &card.textField("inputTextEmail", kit.text("accountEmail"));
  login.inputTextPassword = &card.textField("inputTextPassword", kit.text("accountPassword"), /*secret=*/true);
  card.buttons({confirm("LoginBtnOnClick", kit.text("accountSignIn"), [&login] { login.LoginBtnOnClick(); }),
                plain("JoinBtnOnClick", kit.text("accountCreate"), [&login] { login.JoinBtnOnClick(); })});
  card.buttons({plain("OnClickLoginAnonymous", kit.text("accountGuest"), [&login] { login.OnClickLoginAnonymous(); }),
                plain("SignOut", kit.text("accountSignOut"), [&login] { login.SignOut(); })});
}

}  // namespace vigil
