/*
 * Declares the account part's two steps: its managers, then the screens that dereference them.
 */
#pragma once

namespace vigil {

class Kit;
class Scene;

void addAccountManagers(Scene& scene);
void buildAccount(Kit& kit);

}  // namespace vigil
