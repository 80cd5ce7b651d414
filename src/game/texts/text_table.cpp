/*
 * Builds the game's texts for one language in layers. English is loaded first as the ground, then
 * the chosen language is laid over it, and each text remembers whether that language supplied it.
 * Texts it did not supply may borrow its words from places where the English is the same; failing
 * that they stay English. Labels from the extra files come last and fill names that are still
 * free. Lookups after that read the finished table, with separate ones for lines that the language
 * says itself.
 */
#include "game/texts/text_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

#include "platform/assets.h"

namespace vigil {
namespace {

// From a name in the files to the member that holds it, so that one loop can serve all members of
// a type.
template <class Member>
using Members = std::map<std::string_view, Member TextTable::*>;

// A new TextArray needs an entry here: without one, a file that names it stops the load, and
// disowning, lending and borrowing pass it by.
const Members<TextArray> kArrays = {
    {"textInfo", &TextTable::textInfo},
    {"NotEnoughCostInfo", &TextTable::NotEnoughCostInfo},
    {"unitName", &TextTable::unitName},
    {"mainName", &TextTable::mainName},
    {"unitAB", &TextTable::unitAB},
    {"skillName", &TextTable::skillName},
    {"skillDescription", &TextTable::skillDescription},
    {"skillSubDescript", &TextTable::skillSubDescript},
    {"questDescription", &TextTable::questDescription},
    {"stageName", &TextTable::stageName},
    {"stageQuestName", &TextTable::stageQuestName},
    {"playerABText", &TextTable::playerABText},
    {"tutoText", &TextTable::tutoText},
    {"introText", &TextTable::introText},
    {"ranPlayerScriptText", &TextTable::ranPlayerScriptText},
    {"ranDragonScriptText", &TextTable::ranDragonScriptText},
    {"NPC_BongbaTextList", &TextTable::NPC_BongbaTextList},
    {"NPC_lilyTextList", &TextTable::NPC_lilyTextList},
    {"NPC_boyTextList", &TextTable::NPC_boyTextList},
    {"pc_avatarTextList", &TextTable::pc_avatarTextList},
    {"dragonScirptText", &TextTable::dragonScirptText},
    {"auraNameText", &TextTable::auraNameText},
    {"missonTitleText", &TextTable::missonTitleText},
    {"missonScriptText", &TextTable::missonScriptText},
    {"missonScriptDetailText", &TextTable::missonScriptDetailText},
    {"weaponTitleText", &TextTable::weaponTitleText},
    {"armorTitleText", &TextTable::armorTitleText},
    {"bootsTitleText", &TextTable::bootsTitleText},
    {"ringTitleText", &TextTable::ringTitleText},
    {"headTitleText", &TextTable::headTitleText},
    {"headScriptText", &TextTable::headScriptText},
    {"avartarTitleText", &TextTable::avartarTitleText},
    {"avartarScriptText", &TextTable::avartarScriptText},
    {"jewelStrings", &TextTable::jewelStrings},
    {"jewelOptionStrings", &TextTable::jewelOptionStrings},
    {"rateStrings", &TextTable::rateStrings},
};

// The same holds for single texts. Whether they are the language's own is kept by name in
// ownNames_, which they share with the labels.
const Members<std::string> kFields = {
    {"stageEnter", &TextTable::stageEnter},
    {"miniText", &TextTable::miniText},
    {"missionSlot", &TextTable::missionSlot},
    {"bossLevelText", &TextTable::bossLevelText},
    {"portalNameText", &TextTable::portalNameText},
    {"nPC_BongbaNameText", &TextTable::nPC_BongbaNameText},
    {"nPC_lilyNameText", &TextTable::nPC_lilyNameText},
    {"nPC_boyNameText", &TextTable::nPC_boyNameText},
    {"goldDunText", &TextTable::goldDunText},
    {"fairyTownText", &TextTable::fairyTownText},
    {"monsterText", &TextTable::monsterText},
    {"jewelText", &TextTable::jewelText},
    {"soldOutText", &TextTable::soldOutText},
    {"buyText", &TextTable::buyText},
    {"attText", &TextTable::attText},
    {"hPText", &TextTable::hPText},
    {"drainText", &TextTable::drainText},
    {"avdText", &TextTable::avdText},
    {"attSPText", &TextTable::attSPText},
    {"moveSPText", &TextTable::moveSPText},
    {"allEnchantText", &TextTable::allEnchantText},
    {"headAddText", &TextTable::headAddText},
    {"rebirth", &TextTable::rebirth},
    {"maxString", &TextTable::maxString},
    {"relationship", &TextTable::relationship},
    {"relationshipAll", &TextTable::relationshipAll},
    {"upgradeGradeScript02", &TextTable::upgradeGradeScript02},
    {"reward3xTicketTime", &TextTable::reward3xTicketTime},
    {"fastGrowTicketTime", &TextTable::fastGrowTicketTime},
    {"limitBreakTime", &TextTable::limitBreakTime},
    {"skillSlotTime", &TextTable::skillSlotTime},
};

// `entry` is the data found under the name and serves to report the failure.
template <class Member>
Member TextTable::*memberNamed(const Members<Member>& members, const std::string& name, const Data& entry) {
  const auto found = members.find(name);
  if (found == members.end()) entry.fail("the text table has nothing of this name");
  return found->second;
}

// Folders of texts of ours, each with a file for a language, laid over that language's own.
constexpr std::array<std::string_view, 2> kOurs = {"names", "meanings"};

// Trims the blank character alone, not tabs or line breaks. The result points into `text`, so that
// must outlive it; a text of nothing but blanks gives an empty view without data.
std::string_view withoutEndBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string_view{}
                                         : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

void lendWords(SameWords& words, std::string_view english, std::string_view own) {
  const std::string_view key = withoutEndBlanks(english);
  // The first lender of an English wording wins, in the order arrays, fields, labels. A text equal
  // to its English has no translation to lend.
  if (!key.empty() && own != english) words.try_emplace(std::string(key), withoutEndBlanks(own));
}

// The blanks at the ends of the English stay, for the text is joined to something there.
void borrowWords(const SameWords& words, std::string& text) {
  const std::string_view english = text, key = withoutEndBlanks(english);
  const auto found = words.find(key);
  // An empty key has no data to measure from, so it must be turned away before the pointers are
  // subtracted.
  if (key.empty() || found == words.end()) return;
  // For " Level  " the key is "Level", with 1 blank before it and 8 - 1 - 5 = 2 after. Both views
  // point into `text`, so the new string is built in full before it replaces the old one.
  const size_t before = size_t(key.data() - english.data()), after = english.size() - before - key.size();
  text = std::string(before, ' ') + found->second + std::string(after, ' ');
}

std::string_view tagOf(int languageCode) {
  switch (languageCode) {
    case language::kKorean: return "ko";
    case language::kJapanese: return "ja";
    default: return "en";
  }
}

}  // namespace

// An index without a text gives an empty string, so callers need no check. The static string keeps
// the returned reference valid.
const std::string& TextArray::operator[](int index) const {
  static const std::string kNothing;
  return has(index) ? *texts_[index] : kNothing;
}

// Gives the indices of lines to show. A text that the language does not own ends the list, while
// an empty one of its own is skipped. For 4, 5, 6, 7 with 5 empty and 7 not its own, the result is
// 4, 6.
std::vector<int> TextArray::said(std::span<const int> elements) const {
  std::vector<int> lines;
  for (const int element : elements) {
    if (!has(element) || !own_[size_t(element)]) break;
    if (!texts_[size_t(element)]->empty()) lines.push_back(element);
  }
  return lines;
}

// Empty unless the language supplied this line itself, where operator[] would give the English
// one.
const std::string& TextArray::saidLine(int element) const {
  static const std::string kNothing;
  const int elements[] = {element};
  return said(elements).empty() ? kNothing : *texts_[size_t(element)];
}

// `end` is not included, and an end at or before `first` gives no lines.
std::vector<int> TextArray::said(int first, int end) const {
  std::vector<int> elements(size_t(std::max(end - first, 0)));
  std::iota(elements.begin(), elements.end(), first);
  return said(elements);
}

// Pairs texts by index, which works because both tables number their elements alike. Only the
// language's own texts lend, so leftover English is not taken for a translation.
void TextArray::lendWords(const TextArray& english, SameWords& words) const {
  for (int index = 0; index < size(); ++index) {
    if (own_[size_t(index)] && has(index) && english.has(index)) {
      vigil::lendWords(words, *english.texts_[size_t(index)], *texts_[size_t(index)]);
    }
  }
}

void TextArray::borrowWords(const SameWords& words) {
  for (int index = 0; index < size(); ++index) {
    if (!own_[size_t(index)] && has(index)) vigil::borrowWords(words, *texts_[size_t(index)]);
  }
}

// Replaces the elements that the file names and leaves the others, which is how layers combine.
void TextArray::overlay(const Data& elements) {
  for (const auto& [number, text] : elements.members()) {
    const char* end = number.data() + number.size();
    int index = -1;
    // The whole key must be a number, so "7a" fails. An empty or overflowing key leaves index at
    // -1 and fails by the range check.
    if (std::from_chars(number.data(), end, index).ptr != end || index < 0 || index >= size()) {
      text.fail(fmt::format("an element is numbered from 0 to {}", size() - 1));
    }
    texts_[index] = text.asString();
    own_[size_t(index)] = true;
  }
}

void TextTable::load(const Assets& assets, int languageCode) {
  *this = {};
  const std::string_view tag = tagOf(languageCode);
  overlayLanguage(assets, "en");
  if (tag != "en") {
    // The copy must be taken before the language overwrites the English, as borrowing matches by
    // the English wording.
    const TextTable english = *this;
    // Forgets who supplied the texts but keeps them, so that afterwards only what this language's
    // files set counts as its own.
    disown();
    overlayLanguage(assets, tag);
    borrowWords(english);
  }
  // After the borrowing, so these labels neither lend words nor borrow them.
  for (const std::string& path : assets.dataFiles("texts/extra")) addExtraLabels(assets.data(path), tag);
}

void TextTable::overlayLanguage(const Assets& assets, std::string_view tag) {
  overlay(assets.data(fmt::format("texts/{}.json", tag)));
  // The language's file keeps some names in another language, or none, and says some things that the game does not
  // do; ours take their place.
  for (const std::string_view ours : kOurs) {
    const std::vector<std::string> files = assets.dataFiles(fmt::format("texts/{}", ours));
    const std::string path = fmt::format("texts/{}/{}.json", ours, tag);
    // A folder without a file for this language is passed over. "meanings" is laid on after
    // "names" and wins where both set a text.
    if (std::ranges::find(files, path) != files.end()) overlayOurs(assets.data(path));
  }
}

// Where the language has no text of its own, the words that it gives the same English elsewhere read better than the
// English: one screen in one language.
void TextTable::borrowWords(const TextTable& english) {
  // All lending is done before any borrowing, so a text in the first array can use words from the
  // last label.
  SameWords words;
  for (const auto& [name, array] : kArrays) (this->*array).lendWords(english.*array, words);
  for (const auto& [name, field] : kFields) {
    if (ownNames_.contains(name)) vigil::lendWords(words, english.*field, this->*field);
  }
  for (const auto& [name, text] : labels_) {
    // Throws if the language has a label that English lacks, so new labels belong in the English
    // file too.
    if (ownNames_.contains(name)) vigil::lendWords(words, english.labels_.at(name), text);
  }
  for (const auto& [name, array] : kArrays) (this->*array).borrowWords(words);
  for (const auto& [name, field] : kFields) {
    if (!ownNames_.contains(name)) vigil::borrowWords(words, this->*field);
  }
  for (auto& [name, text] : labels_) {
    if (!ownNames_.contains(name)) vigil::borrowWords(words, text);
  }
}

// Unlike an array's missing index, an unknown label is an error, and the message names it.
const std::string& TextTable::label(std::string_view name) const {
  const auto found = labels_.find(name);
  if (found == labels_.end()) throw DataError(fmt::format("assets/texts: there is no label \"{}\"", name));
  return found->second;
}

// Fields must be known to kFields, but labels are free: a new name simply adds one.
void TextTable::overlay(const Data& file) {
  overlayArrays(file["arrays"]);
  for (const auto& [name, text] : file["fields"].members()) {
    this->*memberNamed(kFields, name, text) = text.asString();
    ownNames_.insert(name);
  }
  for (const auto& [name, text] : file["labels"].members()) {
    labels_[name] = text.asString();
    ownNames_.insert(name);
  }
}

// Either section may be left out. Labels can be replaced but not added here, so a misspelt name
// stops the load instead of going unnoticed.
void TextTable::overlayOurs(const Data& file) {
  if (file.has("arrays")) overlayArrays(file["arrays"]);
  if (!file.has("labels")) return;
  for (const auto& [name, text] : file["labels"].members()) {
    const auto label = labels_.find(name);
    if (label == labels_.end()) text.fail("the language files have no label of this name");
    label->second = text.asString();
    ownNames_.insert(name);
  }
}

void TextTable::overlayArrays(const Data& arrays) {
  for (const auto& [name, elements] : arrays.members()) (this->*memberNamed(kArrays, name, elements)).overlay(elements);
}

void TextTable::disown() {
  for (const auto& [name, array] : kArrays) (this->*array).disown();
  ownNames_.clear();
}

void TextTable::addExtraLabels(const Data& file, std::string_view tag) {
  for (const auto& [name, texts] : file.members()) {
    // A label that is already there stays as it is. A new one takes the language's text, or the
    // English if there is none.
    labels_.try_emplace(name, texts.stringOr(tag, texts["en"].asString()));
  }
}

}  // namespace vigil
