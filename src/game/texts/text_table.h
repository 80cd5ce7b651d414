// Every text that the player sees, in one language, read from assets/texts/. What that language leaves absent reads
// as the English text, so no reader has to care how far a translation goes; only a talk stops where it does.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vigil {

class Assets;
class Data;

// The codes that "TransNum" holds.
namespace language {
constexpr int kEnglish = 0;
constexpr int kKorean = 1;
constexpr int kJapanese = 2;
}  // namespace language

// A language's words for English texts, each by the English without the blanks at its ends.
using SameWords = std::map<std::string, std::string, std::less<>>;

class TextArray {
 public:
  explicit TextArray(int size) : texts_(size), own_(size) {}

  // Empty where no language has the element, and beyond the ends.
  const std::string& operator[](int index) const;
  // Tells an element that is there but empty from one that is absent.
  bool has(int index) const { return index >= 0 && index < size() && texts_[index]; }
  int size() const { return static_cast<int>(texts_.size()); }

  // Of these elements of a talk, in their order, those that are said. A talk is held in the player's own language
  // alone: it passes over the lines that the language leaves empty, and ends where the language's script ends, so
  // that it never turns to English half-way.
  std::vector<int> said(std::span<const int> elements) const;
  // The same for the elements from `first` up to `end`.
  std::vector<int> said(int first, int end) const;
  // A line of a talk, or nothing where the player's language does not say it.
  const std::string& saidLine(int element) const;

  // Lays the elements of one language over those that are there; they become the player's own.
  void overlay(const Data& elements);
  // What is there now is no longer the player's own language, only what it falls back on.
  void disown() { own_.assign(own_.size(), false); }
  // Adds the player's words for the English of the elements that are the player's own.
  void lendWords(const TextArray& english, SameWords& words) const;
  // An element that the player's language leaves out takes the words that it gives the same English elsewhere. It
  // stays out of a talk, which the language does not say.
  void borrowWords(const SameWords& words);

 private:
  std::vector<std::optional<std::string>> texts_;
  std::vector<bool> own_;
};

class TextTable {
 public:
  // An unknown language code gives English. Throws when a file is wrong.
  void load(const Assets& assets, int languageCode);

  // A screen label by its name: one of "labels" in the language files, or of a file in assets/texts/extra/. Throws
  // when there is no such label.
  const std::string& label(std::string_view name) const;

  TextArray textInfo{200};          // named in text_ids.h
  TextArray NotEnoughCostInfo{99};  // named in text_ids.h
  TextArray unitName{100};          // by unit id
  TextArray mainName{30};           // by growth row; 0 is the hero's name
  TextArray unitAB{6};              // Extra Stats: the heading, then the five stats
  TextArray skillName{33};          // by skill id
  TextArray skillDescription{33};
  TextArray skillSubDescript{33};
  TextArray questDescription{10};  // by quest row
  TextArray stageName{31};         // by map id
  TextArray stageQuestName{31};    // by area
  TextArray playerABText{20};      // equipment stat labels and equip buttons
  TextArray tutoText{40};
  TextArray introText{40};
  TextArray ranPlayerScriptText{40};  // exchanges, their lines parted by "&"
  TextArray ranDragonScriptText{40};
  TextArray NPC_BongbaTextList{20};
  TextArray NPC_lilyTextList{20};
  TextArray NPC_boyTextList{20};
  TextArray pc_avatarTextList{5};  // hero costumes
  TextArray dragonScirptText{50};  // the companion's lines
  TextArray auraNameText{20};
  TextArray missonTitleText{11};
  TextArray missonScriptText{11};
  TextArray missonScriptDetailText{11};
  TextArray weaponTitleText{100};
  TextArray armorTitleText{100};
  TextArray bootsTitleText{100};
  TextArray ringTitleText{100};
  TextArray headTitleText{100};
  TextArray headScriptText{100};   // the material of each helmet
  TextArray avartarTitleText{40};  // the companion's costumes
  TextArray avartarScriptText{40};
  TextArray jewelStrings{6};        // by gem kind - 1
  TextArray jewelOptionStrings{6};  // by gem kind - 1
  TextArray rateStrings{6};         // by gem grade - 1

  std::string stageEnter;            // "Enter"
  std::string miniText;              // " Essence"
  std::string missionSlot;           // " [Completed]"
  std::string bossLevelText;         // "Boss Dungeon"
  std::string portalNameText;        // "Time Attack"
  std::string nPC_BongbaNameText;    // "Bongba"
  std::string nPC_lilyNameText;      // "Ria"
  std::string nPC_boyNameText;       // "Roy"
  std::string goldDunText;           // "Gold Dungeon"
  std::string fairyTownText;         // "Gemville"
  std::string monsterText;           // "Monster"
  std::string jewelText;             // "Gem"
  std::string soldOutText;           // "SOLD OUT"
  std::string buyText;               // "BUY"
  std::string attText;               // "ATK"
  std::string hPText;                // "HP"
  std::string drainText;             // "Absorb HP"
  std::string avdText;               // "Dodge"
  std::string attSPText;             // "Atk spd"
  std::string moveSPText;            // "Move spd "
  std::string allEnchantText;        // "Total Enhance Bonus"
  std::string headAddText;           // "Decorative Items"
  std::string rebirth;               // "REBIRTH"
  std::string maxString;             // "MAX"
  std::string relationship;          // "Intimacy"
  std::string relationshipAll;       // "Give all"
  std::string upgradeGradeScript02;  // "Success Rate "
  std::string reward3xTicketTime;    // " Days Left"
  std::string fastGrowTicketTime;    // " Days Left"
  std::string limitBreakTime;        // " Times Left"
  std::string skillSlotTime;         // " Times Left"

 private:
  void overlay(const Data& file);
  void overlayOurs(const Data& file);
  void overlayArrays(const Data& arrays);
  void overlayLanguage(const Assets& assets, std::string_view tag);
  void disown();
  void borrowWords(const TextTable& english);
  void addExtraLabels(const Data& file, std::string_view tag);

  std::map<std::string, std::string, std::less<>> labels_;
  // The fields and labels that the player's language gives, where it is not English.
  std::set<std::string, std::less<>> ownNames_;
};

}  // namespace vigil
