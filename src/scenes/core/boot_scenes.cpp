/*
 * Builds the start-up scene, which is one object with `AwakeGame`, and the title scene with its
 * picture, logo, language buttons and progress bar. `GameStart` is added first, because the
 * language buttons call back into it and the finished widgets are stored in its fields. The texts
 * start empty and the bar at zero.
 */
#include "scenes/core/boot_scenes.h"

#include "engine/widgets/screen.h"
#include "game/core/boot/game_start.h"
#include "platform/preferences.h"
#include "scenes/core/language_names.h"
#include "scenes/kit/kit.h"

namespace vigil {
namespace {

// Offered on the very first launch; later the options have it.
Object* addLanguageChoice(Box foot, GameStart& title) {
  const Box choice = foot.row(20).named("l_Select");
  for (int code = 0; code < std::ssize(kLanguageNames); ++code) {
    // The position in `kLanguageNames` is the language code, so reordering that list changes what
    // each button selects. `code` is copied, since the loop variable is gone by the time of the
    // click.
    const auto select = [&title, code] { title.SelectLanguage(code); };
    choice.button(quiet(Kit::call("SelectLanguage", code), kLanguageNames[code], select)).button->width(kFill);
  }
  // The row is built in any case and only hidden, so `l_Select` is never null.
  choice.object()->setActive(title.device().preferences.getInt("firstLog") == 0);
  return choice.object();
}

}  // namespace

void buildAwakeScene(Scene& scene) { scene.add("AwakeGame").add<AwakeGame>(); }

void buildTitleScene(Scene& scene) {
  GameStart& title = scene.add("GameStart").add<GameStart>();
  const Box screen = scene.screen();

  Image& backdrop = screen.icon("pictures/title");
  backdrop.covers = true;
  title.backBlack = &backdrop.fill().object();
  title.logo = &screen.icon("pictures/logo").size(840, 710).align(at::centre, {0, -520}).object();

  const Box foot = screen.column(28).width(920).align(at::bottom, {0, -70});
  title.l_Select = addLanguageChoice(foot, title);
  title.info = &foot.paragraph({}, theme::smallText).outlined();
  title.progressBar = &foot.bar(theme::trim, kFill, 36);
  title.progressBar->fillAmount = 0;
  title.appVerText = &foot.label({}, theme::smallText).colored(theme::quiet).outlined();
}

}  // namespace vigil
