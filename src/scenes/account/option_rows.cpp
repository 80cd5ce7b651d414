#include "game/core/boot/login.h"
#include "game/core/save/realtime_database.h"
#include "scenes/account/account_screens.h"

namespace vigil {
namespace {

Box section(Box rows, std::string_view icon, const std::string& title) {
  const Box well = rows.well();
  const Box top = well.row();
  top.icon(icon);
  top.line(title).colored(theme::heading);
  return well;
}

}  // namespace

void addCloudSaveRows(Kit& kit, Box rows) {
  RealtimeDatabase& sync = *RealtimeDatabase::instance;
  const Box well = section(rows, "icons/cloud_save", kit.text("cloudTitle"));
  const std::vector<Control> controls =
      well.buttons({confirm("InitDatabase", kit.text("cloudSave"), [&sync] { sync.InitDatabase(); }),
                    plain("LoadSave", kit.text("cloudLoad"), [&sync] { sync.LoadSave(); })});
  sync.severSaveButton = controls[0].button;
  sync.severLoadButton = controls[1].button;
  well.note(kit.text(kit.device().cloud.staysOnDevice() ? "cloudOnDevice" : "severSaveInfo"));
}

void addAccountRows(Kit& kit, Box rows) {
  Login& login = *Login::instance;
  const Box well = section(rows, "icons/lock", kit.text("accountTitle"));
  login.loginResult = &well.note();
  login.inputTextEmail = &well.textField("inputTextEmail", kit.text("accountEmail"));
  login.inputTextPassword = &well.textField("inputTextPassword", kit.text("accountPassword"), /*secret=*/true);
  well.buttons({confirm("LoginBtnOnClick", kit.text("accountSignIn"), [&login] { login.LoginBtnOnClick(); }),
                plain("JoinBtnOnClick", kit.text("accountCreate"), [&login] { login.JoinBtnOnClick(); })});
  well.buttons({quiet("OnClickLoginAnonymous", kit.text("accountGuest"), [&login] { login.OnClickLoginAnonymous(); }),
                quiet("SignOut", kit.text("accountSignOut"), [&login] { login.SignOut(); })});
}

}  // namespace vigil
