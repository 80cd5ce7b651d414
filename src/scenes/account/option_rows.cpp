#include "game/core/boot/login.h"
#include "game/core/save/realtime_database.h"
#include "scenes/account/account_screens.h"
#include "scenes/core/core_screens.h"

namespace vigil {

void addCloudSaveRows(Kit& kit, Box rows) {
  RealtimeDatabase& sync = *RealtimeDatabase::instance;
  const Box card = rows.card().asColumn(12);
  const Box title = card.row(20);
  title.icon("icons/cloud_save", 84);
  title.line(kit.text("cloudTitle"));
  const std::vector<Control> controls =
      card.buttons({confirm("InitDatabase", kit.text("cloudSave"), [&sync] { sync.InitDatabase(); }),
                    plain("LoadSave", kit.text("cloudLoad"), [&sync] { sync.LoadSave(); })});
  sync.severSaveButton = controls[0].button;
  sync.severLoadButton = controls[1].button;
  card.note(kit.text(kit.device().cloud.staysOnDevice() ? "cloudOnDevice" : "severSaveInfo"));
}

void addAccountRows(Kit& kit, Box rows) {
  Login& login = *Login::instance;
  const Panel popup = kit.popup("AccountScreen").hideOnClose();
  optionRow(rows, "icons/lock", kit.text("accountTitle"), plain("AccountScreenOpen", kit.text("optionOpen"), [screen = popup.screen()] { screen->setActive(true); }));
  popup.heading(kit.text("accountTitle"));
  const Box fields = popup.column();
  login.loginResult = &popup.note();
  login.inputTextEmail = &fields.textField("inputTextEmail", kit.text("accountEmail"));
  login.inputTextPassword = &fields.textField("inputTextPassword", kit.text("accountPassword"), /*secret=*/true);
  popup.buttons({confirm("LoginBtnOnClick", kit.text("accountSignIn"), [&login] { login.LoginBtnOnClick(); }),
                plain("JoinBtnOnClick", kit.text("accountCreate"), [&login] { login.JoinBtnOnClick(); })});
  popup.buttons({quiet("OnClickLoginAnonymous", kit.text("accountGuest"), [&login] { login.OnClickLoginAnonymous(); }),
                quiet("SignOut", kit.text("accountSignOut"), [&login] { login.SignOut(); })});
}

}  // namespace vigil
