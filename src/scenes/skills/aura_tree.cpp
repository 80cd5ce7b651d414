/*
 * Builds the popup with the list of aura skills and the dock button that opens it. Each entry is
 * tied by its id to an AuraSkillClass, which the upgrade acts on, and to a MainData, which
 * receives the widgets to update. The AuraManager's instance and both of its containers must be
 * ready first.
 */
#include "game/combat/skills/aura_manager.h"
#include "game/core/ui/ui_manager.h"
#include "game/texts/translation_manager.h"
#include "scenes/kit/level_row.h"
#include "scenes/skills/skills_screens.h"

namespace vigil {
namespace {

constexpr float kButtonWidth = 190;

void addEntry(Box list, int id) {
  AuraManager& auras = *AuraManager::instance;
  // The raise button keeps a reference to this element, so auraSkills must not be resized once the
  // tree is built.
  AuraManager::AuraSkillClass& entry = auras.auraSkills[size_t(id)];
  MainData& view = auras.auraSkillData[size_t(id)];

  const Box card = list.card();
  card.iconWell("icons/aura_" + std::to_string(id));
  const Box words = card.column(10);
  view.title = &words.line();
  const Box figures = words.row(14).justify(0);
  view.level = &levelTag(figures);
  valueStep(figures, view.necAtt, view.necNextAtt, "%");
  const Control raise =
      card.priceButton(Kit::call("UpgradeButton", id), "icons/skill_point", [&] { auras.UpgradeButton(entry); });
  raise.button->width(kButtonWidth);
  raise.label->setNumber(1);
  view.thisButton = raise.button;

  // The cover names the entry above, which has to be raised first.
  Button& cover = card.touchArea(Kit::call("TextReceive", id - 1), [&auras, id] { auras.TextReceive(id - 1); });
  // The cover was added after everything else on the card, so while it is shown it takes the taps
  // meant for the raise button. For entry 3 a tap calls TextReceive(2).
  cover.setSprite("ui/rounded");
  cover.color = theme::deepest.withAlpha(0.6f);
  // A patch 4 units larger each way than the raise button, 194 wide against 190, hides the price
  // behind the lock.
  Box(cover)
      .surface("ui/rounded", theme::bar)
      .size(kButtonWidth + 4, theme::buttonHeight + 4)
      .pin(at::right, {-14, 0})
      .icon("icons/lock", 76);
  view.lockButton = &cover.object();
}

void addOpener(Kit& kit) {
  AuraManager& auras = *AuraManager::instance;
  const Box opener =
      *kit.docks.right.iconButton("AuraSkillsOpen", "icons/skill_point", [&auras] { auras.AuraSkillsOpen(); }).button;
  auras.newbutton = &opener.badge();
  auras.skillPoint02Text = &opener.label({}, theme::smallText).colored(theme::heading).outlined();
  auras.skillPoint02Text->pin(at::bottomRight, {-8, -6});
}

}  // namespace

void buildAuraTree(Kit& kit) {
  AuraManager& auras = *AuraManager::instance;
  const Panel tree = kit.popup("AuraSkilsScreen", theme::widePopupWidth, theme::listPopupHeight).closesAll();
  UIManager::instance->AuraSkilsScreen = tree.screen();
  auras.skillPointText = &tree.header(texts().textInfo[info::kDragonAura]).amount("icons/skill_point");
  // Two notes for the two states. Their objects are handed over so that the manager can show one
  // and hide the other.
  auras.skillPointEff = &tree.note(kit.text("auraInfo")).colored(theme::gain).object();
  auras.skillPointEffOff = &tree.note(kit.text("auraNoPoints")).object();
  const Box list = tree.list().content;
  // The id indexes both containers and names the picture, so a higher kEntryCount needs more
  // elements in each and another icons/aura_ file.
  for (int id = 0; id < AuraManager::kEntryCount; ++id) addEntry(list, id);
  addOpener(kit);
}

}  // namespace vigil
