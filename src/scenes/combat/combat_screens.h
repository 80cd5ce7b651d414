// The pieces that buildCombat() puts together.
#pragma once

#include <string_view>

namespace vigil {

class Kit;
class PlayerFSM;
class Scene;
class UnitFSM;
struct RigArt;

// `helmetRoom` is how far his tallest helmet reaches above the avatar's head, in units.
PlayerFSM& makeHero(Scene& scene, const RigArt& avatar, float helmetRoom);
UnitFSM& makeCompanion(Scene& scene);

// The number of a projectile by its name in shots/.
int bulletKind(std::string_view shot);
void buildProjectiles(Scene& scene);
// Hearts, boss and soul marks, floating words and the tap marker.
void buildFieldMarkers(Kit& kit);

void buildAutoPlayButton(Kit& kit);
void buildSummonMessage(Kit& kit);
void buildDeathCover(Kit& kit);
void buildAvatarSelection(Kit& kit);

}  // namespace vigil
