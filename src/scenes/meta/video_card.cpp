/*
 * Builds the card for a rewarded video and gives RewardedVideo the parts it works with: the
 * countdown, the progress bar and the card itself. The picture and the logo are laid first, so the
 * plate with the text and the skip button lies on top.
 */
#include "game/meta/video/rewarded_video.h"
#include "scenes/meta/meta_screens.h"

namespace vigil {

void buildVideoCard(Kit& kit) {
  RewardedVideo& video = *RewardedVideo::instance;
  const Box card = kit.cover("VideoCard");
  Image& picture = card.icon("pictures/title");
  picture.covers = true;
  animate(picture.fill(), "VideoDrift");
  card.icon("pictures/logo").size(630, 532).align(at::top, {0, 180});

  const Box foot = card.plate().asColumn(20).width(theme::popupWidth).padding(40, 32).align(at::bottom, {0, -120});
  const Box line = foot.row();
  line.icon("icons/video", 84);
  line.paragraph(kit.text("videoWait")).textAt(at::left);
  video.countdown = &line.label({}, 72).colored(theme::heading);
  video.progress = &foot.bar(theme::trim);
  foot.buttons({plain("SkipVideo", kit.text("videoSkip"), calls(&RewardedVideo::SkipVideo))});
  video.card = card.object();
}

}  // namespace vigil
