/*
 * Draws a figure by deriving each visible part's transform from its parent's and handing the
 * sprites to the painter in the drawing's order. parts_ and joints_ run parallel to the parts of
 * art_, so one index serves all three. Tracks are looked up by name only when the animator's clip
 * is no longer the bound one, and are kept in the joints until then.
 */
#include "engine/graphics/rig.h"

#include "engine/core/object.h"
#include "engine/graphics/clip.h"

namespace vigil {

Rig::Rig(const RigArt& art, Layer onLayer, int order) {
  layer = onLayer;
  sortingOrder = order;
  setArt(art);
}

void Rig::onCreate() {
  animator_ = &object().add<Animator>();
  if (const auto clip = art_->attributes.find("clip"); clip != art_->attributes.end())
    animator_->setFirstClip(clip->second);
}

// Leaves the animator alone: whatever clip it plays goes on with the new parts.
void Rig::setArt(const RigArt& art) {
  art_ = &art;
  parts_.clear();
  for (size_t i = 0; i < art.parts.size(); ++i) parts_.push_back(asDrawn(i));
  joints_.assign(parts_.size(), {});
  root_ = {};
  // Makes the next paint() look up the tracks that the fresh joints lack.
  bound_ = nullptr;
}

Rig::Part Rig::asDrawn(size_t index) const { return {art_->parts[index].sprite, kWhite, !art_->parts[index].hidden}; }

int Rig::indexOf(std::string_view id) const {
  const auto found = std::ranges::find(art_->parts, id, &RigArt::Part::id);
  return found == art_->parts.end() ? -1 : int(found - art_->parts.begin());
}

Rig::Part* Rig::part(std::string_view id) {
  const int index = indexOf(id);
  return index < 0 ? nullptr : &parts_[size_t(index)];
}

void Rig::wear(const RigArt& outfit) {
  for (const RigArt::Part& piece : outfit.parts) {
    // Keeps the part's present colour, while takeOff() turns it back to white.
    if (Part* worn = part(piece.id)) *worn = {piece.sprite, worn->color, !piece.hidden};
  }
}

void Rig::takeOff(const RigArt& outfit) {
  for (const RigArt::Part& piece : outfit.parts) {
    if (const int index = indexOf(piece.id); index >= 0) parts_[size_t(index)] = asDrawn(size_t(index));
  }
}

// Generous, since clips swing and swell parts well beyond where they rest.
Rect Rig::extent() const {
  // Bounds of 100 by 200 grow by 101 on the Standing layer and by 401 on others.
  const float reach = std::max(art_->bounds.w, art_->bounds.h) * (layer == Layer::Standing ? 0.5f : 2.f);
  return art_->bounds.grown(reach + 1, reach + 1);
}

void Rig::bindTracks() {
  bound_ = animator_->clip();
  root_.track = bound_ ? bound_->track("root") : nullptr;
  for (size_t i = 0; i < joints_.size(); ++i) joints_[i].track = bound_ ? bound_->track(art_->parts[i].id) : nullptr;
}

const Rig::Joint& Rig::pose(size_t index, float time) {
  Joint& joint = joints_[index];
  // Tests and marks in one go. A part may pose its parent before the parent's own turn, so parents
  // can come later in the drawing and are still worked out once a paint.
  if (std::exchange(joint.posed, true)) return joint;
  const RigArt::Part& part = art_->parts[index];
  const Joint& parent = part.parent < 0 ? root_ : pose(size_t(part.parent), time);
  // Pivots are given in the drawing's coordinates, but a joint starts from its parent's pivot:
  // 30,40 under a parent at 20,60 rests at 10,-20.
  const Vec2 rest = part.parent < 0 ? part.pivot : part.pivot - art_->parts[size_t(part.parent)].pivot;
  const Pose own = joint.track ? joint.track->poseAt(time) : Pose{};
  joint.toCanvas = parent.toCanvas * Transform::of(rest + own.shift, own.scale, own.rotation);
  joint.alpha = parent.alpha * own.alpha;
  return joint;
}

void Rig::paint(Painter& painter, const Transform& toCanvas) {
  if (bound_ != animator_->clip()) bindTracks();
  const float time = bound_ ? animator_->drawnTime(painter.blend) : 0;
  const Pose whole = root_.track ? root_.track->poseAt(time) : Pose{};
  root_.toCanvas = toCanvas * Transform::of(whole.shift, whole.scale, whole.rotation);
  root_.alpha = whole.alpha;
  for (Joint& joint : joints_) joint.posed = false;
  for (size_t i = 0; i < parts_.size(); ++i) {
    // A hidden part is not drawn, yet is still posed when a visible child asks for it.
    if (!parts_[i].visible || !parts_[i].sprite) continue;
    const Joint& joint = pose(i, time);
    painter.sprite(joint.toCanvas, *parts_[i].sprite, (parts_[i].color * color).faded(joint.alpha));
  }
}

}  // namespace vigil
