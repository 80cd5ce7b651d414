/*
 * Settles on a language code and fills the inherited text table with it. Only the first run looks
 * at the device's language; it saves the outcome, and later runs read that back.
 */
#include "game/texts/translation_manager.h"

#include "engine/core/scene.h"
#include "game/core/save/write_json.h"
#include "game/core/ui/ui_manager.h"

namespace vigil {
namespace {

// By language code.
constexpr std::string_view kSystemNames[] = {"English", "Korean", "Japanese"};

}  // namespace

void TranslationManager::onCreate() {
  device().system.keepScreenAwake();
  chooseLanguage();
  load(assets(), curTrans);
}

void TranslationManager::onStart() { backBlack->setActive(true); }

void TranslationManager::chooseLanguage() {
  WriteJson& save = *WriteJson::instance;
  if (save.GetInt("firstLog") != 0) {
    curTrans = save.GetInt("TransNum");
    return;
  }
  const std::string& name = device().facts.language;
  // The place in the list is the code: "Japanese" stands at 2. A name that is not listed leaves
  // curTrans at English, and that is saved too.
  if (const auto* known = std::ranges::find(kSystemNames, name); known != std::end(kSystemNames)) {
    logInfo("SystemLanguage " + name);
    curTrans = static_cast<int>(known - kSystemNames);
  }
  save.SetInt("TransNum", curTrans);
  save.SetInt("firstLog", 1);
}

void TranslationManager::ReStartTranNum(int Num) {
  // Only remembered here; the save keeps the old code until ReStartGame.
  curTransNum_ = Num;
  UIManager::instance->L_SelectReCheckScreenOpen();
}

void TranslationManager::ReStartGame() {
  WriteJson::instance->SetInt("TransNum", curTransNum_);
  scene().load("Start");
}

}  // namespace vigil
