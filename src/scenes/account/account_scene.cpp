#include "scenes/account/account_scene.h"

namespace vigil {

void addAccountManagers(Scene&) {}
void buildAccount(Kit&) {}

}  // namespace vigil
