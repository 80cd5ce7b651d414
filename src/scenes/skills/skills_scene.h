/*
 * Declares the skills' scene setup; references need only forward-declared classes.
 */
#pragma once

namespace vigil {

class Kit;
class Scene;

void addSkillsManagers(Scene& scene);
void buildSkills(Kit& kit);

}  // namespace vigil
