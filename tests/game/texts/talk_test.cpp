// Every talk is held in the player's language, to its end: the story, the townsfolk and the chatter.
#include <set>

#include "engine/core/scene.h"
#include "engine/widgets/label.h"
#include "game/combat/fighters/tags.h"
#include "game/combat/party/unit_manager.h"
#include "game/growth/hero/dra_ui_receive.h"
#include "game/meta/tutorial/speech.h"
#include "game/stages/field/npc_manager.h"
#include "game/stages/modes/battlefield.h"
#include "game/texts/text_ids.h"
#include "game/texts/text_receive.h"
#include "game/texts/translation_manager.h"
#include "support/game_test.h"
#include "tour/inspection.h"

namespace vigil {
namespace {

constexpr float kLook = 0.5f;  // shorter than any bubble is shown

class TalkTest : public GameTest {
 protected:
  // The line in the bubble of the hero and of the companion, or nothing.
  static std::vector<std::optional<std::string>> partyBubbles() {
    std::vector<std::optional<std::string>> bubbles;
    for (Object* speaker : {UnitManager::instance->playerObj, UnitManager::instance->draLadyObj}) {
      const DraUIReceive& bubble = *speaker->get<DraUIReceive>();
      if (bubble.draCanvas->activeInHierarchy()) {
        bubbles.emplace_back(bubble.draDialogue->text());
      } else {
        bubbles.emplace_back();
      }
    }
    return bubbles;
  }

  // A new device that speaks `language`.
  void newDeviceIn(const char* language) {
    newDevice();
    options.language = language;
  }

  static std::set<std::string> saidLines(const TextArray& lines) {
    std::set<std::string> said;
    for (const int line : lines.said(0, lines.size())) said.insert(lines[line]);
    return said;
  }
};

TEST_F(TalkTest, TheStoryEndsWhereTheLanguagesScriptEnds) {
  const struct {
    const char* language;
    int lastLine;
  } cases[] = {{"ja", 20}, {"ko", 26}, {"en", 26}};
  constexpr int kMorningTalk = 12;
  for (const auto& c : cases) {
    newDeviceIn(c.language);
    play("boot");
    for (int screen = 0; screen < 8; ++screen) play("tap IntroOpen");
    const std::set<std::string> script = saidLines(texts().tutoText);
    std::vector<std::string> heard;
    float time = 0, morningBegan = -1;
    for (; saved("GameStartAlready") == 0 && time < 200; time += kLook) {
      for (const std::optional<std::string>& line : partyBubbles()) {
        if (!line || (!heard.empty() && heard.back() == *line)) continue;
        EXPECT_TRUE(script.contains(*line)) << c.language << ": \"" << *line << "\" at " << time << " s";
        if (*line == texts().tutoText[kMorningTalk]) morningBegan = time;
        heard.push_back(*line);
      }
      play(fmt::format("wait {}", kLook));
    }
    ASSERT_FALSE(heard.empty()) << c.language;
    EXPECT_EQ(heard.back(), texts().tutoText[c.lastLine]) << c.language;
    // Each line is read for 3.5 s, and the play screen comes back with the last; no silent lines are waited out.
    const int lines = int(texts().tutoText.said(kMorningTalk, c.lastLine + 1).size());
    EXPECT_NEAR(time - morningBegan, 3.5f * float(lines), 1) << c.language;
    play("quit");
  }
}

// Below level 20 Ria turns young heroes away, in Japanese too.
TEST_F(TalkTest, JapaneseTownsfolkSayOnlyTheirJapaneseLinesAndThePartyKeepsSilent) {
  for (const int level : {15, 20}) {
    newDeviceIn("ja");
    bootPastStory(fmt::format("set MainLevel0 {}", level));
    const NPCManager& town = *scene().findWithTag(tag::kMap)->get<NPCManager>();
    const std::pair<Object*, std::set<std::string>> townsfolk[] = {
        {town.nPC_Bongba, saidLines(texts().NPC_BongbaTextList)},
        {town.nPC_lily, level < 20 ? std::set{texts().NotEnoughCostInfo.saidLine(costInfo::kTooEarlyToLeave)}
                                   : saidLines(texts().NPC_lilyTextList)},
        {town.nPC_boy, saidLines(texts().NPC_boyTextList)},
    };
    std::set<std::string> heard;
    for (float time = 0; time < 400; time += kLook) {
      for (const auto& [npc, lines] : townsfolk) {
        const TextReceive& bubble = *npc->get<TextReceive>();
        if (!bubble.dialogue->activeInHierarchy()) continue;
        const std::string& line = bubble.dialogueText->text();
        EXPECT_TRUE(lines.contains(line)) << "\"" << line << "\" at " << time << " s, level " << level;
        heard.insert(line);
      }
      // The chatter of the hero and the companion has no Japanese.
      for (const std::optional<std::string>& line : partyBubbles()) EXPECT_FALSE(line) << *line << " at " << time;
      play(fmt::format("wait {}", kLook));
    }
    EXPECT_GE(heard.size(), 10u) << level;
    play("quit");
  }
}

// Her answer to a tap holds its bubble for the whole of its time, wherever the town's own chatter stands; where the
// player's language has no answer for a young hero, she gives her English one.
TEST_F(TalkTest, RiaAnswersEveryTapForFiveSeconds) {
  constexpr float kAnswerTime = 5;
  for (const char* language : {"en", "ja"}) {
    for (const int level : {15, 25}) {
      for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        newDeviceIn(language);
        options.seed = seed;
        bootPastStory(fmt::format("set MainLevel0 {}", level));
        play(fmt::format("wait {}", 1.5f * float(seed)));
        play("tap MissonScreenOpen");
        const TextReceive& bubble = *scene().findWithTag(tag::kMap)->get<NPCManager>()->nPC_lily->get<TextReceive>();
        const std::string answer = bubble.dialogueText->text();
        const std::set<std::string> lines = level < 20 ? std::set{texts().NotEnoughCostInfo[costInfo::kTooEarlyToLeave]}
                                                       : saidLines(texts().NPC_lilyTextList);
        const auto where = [&](float time) {
          return fmt::format("{} level {} seed {} at {} s", language, level, seed, time);
        };
        EXPECT_TRUE(lines.contains(answer)) << where(0) << ": \"" << answer << '"';
        for (float time = 0; time < kAnswerTime - kLook; time += kLook) {
          play(fmt::format("wait {}", kLook));
          EXPECT_TRUE(bubble.dialogue->activeInHierarchy()) << where(time + kLook);
          EXPECT_EQ(bubble.dialogueText->text(), answer) << where(time + kLook);
        }
        play("quit");
      }
    }
  }
}

// Her lists hold an old refusal by a lower level than her portal opens at; it is not small talk for a hero who has
// the portal.
TEST_F(TalkTest, RiaNeverTellsAHeroWithThePortalToComeBackAtALevel) {
  constexpr int kOldRefusal = 5, kTaps = 60;
  for (const char* language : {"en", "ko", "ja"}) {
    newDeviceIn(language);
    bootPastStory("set MainLevel0 25");
    const TextReceive& bubble = *scene().findWithTag(tag::kMap)->get<NPCManager>()->nPC_lily->get<TextReceive>();
    std::set<std::string> heard;
    for (int tap = 0; tap < kTaps; ++tap) {
      play("tap MissonScreenOpen\nwait 0.1");
      heard.insert(bubble.dialogueText->text());
    }
    EXPECT_FALSE(heard.contains(texts().NPC_lilyTextList[kOldRefusal])) << language;
    EXPECT_GE(heard.size(), 8u) << language;
    play("quit");
  }
}

// Her lines when she joins the fight and when a night calls for her are the player's language's own.
TEST_F(TalkTest, TheCompanionSpeaksThePlayersLanguage) {
  constexpr int kJoiningLine = 0, kBatLine = 6;
  for (const char* language : {"en", "ko", "ja"}) {
    newDeviceIn(language);
    bootPastStory("set relationshipAmount 60\nset relationshipTime 60");
    const TextArray& lines = texts().dragonScirptText;
    play("tap DraSkillONRe\nwait 0.3");
    EXPECT_EQ(partyBubbles()[1], lines.saidLine(kJoiningLine)) << language;
    battlefield::companionSays(kBatLine);
    play("wait 0.3");
    EXPECT_EQ(partyBubbles()[1], lines.saidLine(kBatLine)) << language;
    EXPECT_FALSE(lines.saidLine(kBatLine).empty()) << language;
    play("quit");
  }
}

// The lines of Korean are longer, and the companion's two beside the hero reach up to Ria's bubble.
TEST_F(TalkTest, TheCompanionsSmallTalkWaitsOutOfSightWhileRiaAnswersATap) {
  constexpr int kLongLine = 16;
  options.language = "ko";
  bootPastStory("set MainLevel0 8");
  const DraUIReceive& companion = *UnitManager::instance->draLadyObj->get<DraUIReceive>();
  say(Speaker::Companion, texts().tutoText[kLongLine]);
  play("wait 0.5\ntap MissonScreenOpen");
  std::set<std::string> faults;
  bool waited = false;
  for (int64_t tick = ticksIn(2); tick > 0; --tick) {
    playtest().tick();
    std::ranges::move(inspectSaying(scene()), std::inserter(faults, faults.end()));
    waited |= companion.draCanvas->activeInHierarchy() && companion.draDialogue->parentWidget()->opacity == 0;
  }
  EXPECT_THAT(faults, testing::IsEmpty());
  EXPECT_TRUE(waited);
  play("see \"20레벨이 되면\"");
}

}  // namespace
}  // namespace vigil
