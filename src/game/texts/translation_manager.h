// The play scene's texts and the choice of their language. The table is filled as the manager is made, so screens can
// read it while they are built; for the same reason a change of language restarts the game.
#pragma once

#include "engine/core/component.h"
#include "game/texts/placeholder.h"
#include "game/texts/text_ids.h"
#include "game/texts/text_table.h"

namespace vigil {

// Needs the save store to be there first.
class TranslationManager : public Manager<TranslationManager>, public TextTable {
 public:
  int curTrans = language::kEnglish;
  // Hides the scene's first moments, and takes itself away.
  Object* backBlack = nullptr;

  // Picks a language and asks whether to restart in it.
  void ReStartTranNum(int Num);
  void ReStartGame();

  void onCreate() override;
  void onStart() override;

 private:
  void chooseLanguage();

  int curTransNum_ = language::kEnglish;
};

// texts().textInfo[info::kBagFull]
inline const TranslationManager& texts() { return *TranslationManager::instance; }

}  // namespace vigil
