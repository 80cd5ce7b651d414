// The pieces of the stages' and the defence's scene, and the small things that several of them are made of.
#pragma once

#include "scenes/kit/kit.h"

namespace vigil {

class PaintedMap;

// The field.
PaintedMap& buildTown(Kit& kit);
void buildDefenceField(Kit& kit, const PaintedMap& home);
void buildStageFields(Kit& kit);
void buildFieldObjects(Kit& kit);

// The screen.
void buildTravelDisplay(Kit& kit);
void buildDefenceDisplay(Kit& kit);
void buildDefenceMenu(Kit& kit);
void buildStageList(Kit& kit);
void buildStagePopups(Kit& kit);
void buildBossScreens(Kit& kit);
void buildChestPopups(Kit& kit);
// Nothing without the developer panel.
void buildStageTools(Kit& kit);

// A hidden map, by its name in assets/data/maps.
PaintedMap& addMap(Scene& scene, const std::string& name);
// The home map for 0.
std::string defenceMapName(int map);
// Gives `object` a moving picture, sorted by the height it stands at.
Object& addFigure(Object& object, std::string_view drawing);
// An unseen button over something that stands on the field; its size is in pixels.
void addTapArea(Object& owner, std::string name, Vec2 size, Button::Action action);
// A caption across the foot of a side button.
Label& addCaption(Button& button, std::string text);
// A pill that shows a balance of the wallet for as long as it is on the screen.
void addBalance(Box parent, std::string_view icon, const int& balance);
// A large picture and amount, as a pop-up offers them.
Label& addPrize(Box parent, std::string_view icon);

}  // namespace vigil
