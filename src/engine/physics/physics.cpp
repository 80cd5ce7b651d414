/*
 * Keeps a Box2D world in line with the objects. A step carries the colliders' places into their
 * bodies, runs the world, writes the places of free bodies back to their objects and then tells
 * listeners about the contacts noted on the way. Bodies are made when first needed, by a step or a
 * ray, and each points back to its collider through its user data.
 */
#include "engine/physics/physics.h"

#include <box2d/box2d.h>

#include "engine/core/object.h"

namespace vigil {
namespace {

// A shorter move is carried out as a velocity, which keeps a crowd apart; a longer one is a jump.
constexpr float kLongestWalk = 0.8f;
// Keeps shapes from collapsing when an object is scaled to nothing. fitBody() also ignores changes
// of size up to this.
constexpr float kSmallestSize = 0.01f;
// Heavy enough that whatever bumps into a pinned body gives way instead.
constexpr float kPinnedMass = 1e6f;
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;

b2Vec2 toBox(Vec2 v) { return {v.x, v.y}; }
Vec2 fromBox(b2Vec2 v) { return {v.x, v.y}; }

void resize(b2Shape& shape, Vec2 halfSize) {
  if (shape.GetType() == b2Shape::e_circle) {
    shape.m_radius = halfSize.x;
  } else {
    static_cast<b2PolygonShape&>(shape).SetAsBox(halfSize.x, halfSize.y);
  }
}

void setMass(b2Body& body, float mass) {
  const b2MassData data{mass, {0, 0}, 0};
  body.SetMassData(&data);
}

}  // namespace

// Box2D must not be touched from inside its callbacks, so they are only noted and told after the step.
class Physics::Contacts : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    note(*contact, isTrigger(*contact) ? &Component::onTriggerEnter : &Component::onContact);
  }

  void EndContact(b2Contact* contact) override {
    if (isTrigger(*contact)) note(*contact, &Component::onTriggerExit);
  }

  void deliver() {
    // By index and with a copy, because a listener that hides a collider destroys its body. Box2D
    // then reports the ended contacts at once, which adds notices to this list while it is being
    // read.
    for (size_t i = 0; i < notices_.size(); ++i) {
      const Notice notice = notices_[i];
      tell(notice.a, notice.b, notice.call);
      tell(notice.b, notice.a, notice.call);
    }
    notices_.clear();
  }

 private:
  using Call = void (Component::*)(Collider&);
  struct Notice {
    // Handles, since a listener may remove a collider that a later notice names; tell() checks for
    // that.
    Handle<Collider> a, b;
    Call call;
  };

  static bool isTrigger(b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
  }

  void note(b2Contact& contact, Call call) {
    notices_.push_back(
        {&ownerOf(*contact.GetFixtureA()->GetBody()), &ownerOf(*contact.GetFixtureB()->GetBody()), call});
  }

  // Nothing enters what an earlier notice of the same step took out of play, but leaving is always told.
  static void tell(Collider* listener, Collider* other, Call call) {
    if (!listener || !other || !listener->activeInHierarchy()) return;
    if (call != &Component::onTriggerExit && (!listener->body_ || !other->body_)) return;
    listener->object().eachComponent([&](Component& component) { (component.*call)(*other); });
  }

  std::vector<Notice> notices_;
};

Physics::Physics() : contacts_(std::make_unique<Contacts>()), world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  world_->SetAllowSleeping(false);
  world_->SetContinuousPhysics(false);
  world_->SetContactListener(contacts_.get());
}

Physics::~Physics() = default;

Collider& Physics::ownerOf(b2Body& body) { return *reinterpret_cast<Collider*>(body.GetUserData().pointer); }

void Physics::step() {
  colliders_.closeGaps();
  colliders_.each([this](Collider& collider) { moveBody(collider); });
  world_->Step(kTick, kVelocityIterations, kPositionIterations);
  colliders_.each(moveObject);
  contacts_->deliver();
}

void Physics::makeBody(Collider& collider, Vec2 place, Vec2 halfSize) {
  b2BodyDef body;
  body.type = collider.shape_.motion == Collider::Motion::Free ? b2_dynamicBody : b2_staticBody;
  body.position = toBox(place);
  body.fixedRotation = true;
  body.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  collider.body_ = world_->CreateBody(&body);

  b2CircleShape circle;
  b2PolygonShape box;
  b2Shape& shape = collider.shape_.radius > 0 ? static_cast<b2Shape&>(circle) : box;
  resize(shape, halfSize);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.friction = 0;
  fixture.isSensor = collider.shape_.trigger;
  // Box2D copies the shape, so the local ones may go. The fixture has no density, which is why the
  // mass is set separately.
  collider.body_->CreateFixture(&fixture);
  setMass(*collider.body_, collider.mass);
  collider.bodySize_ = halfSize;
}

// Gives the collider a body of its present size, and returns where that body belongs.
Vec2 Physics::fitBody(Collider& collider) {
  const Transform world = collider.object().worldTransform();
  const Collider::Shape& shape = collider.shape_;
  // The lengths of the axes give the scale whatever the rotation. At scale 2 by 1 a circle of
  // radius 0.5 takes the larger and gets radius 1, while a box of 1 by 1 gets half sizes 1 and
  // 0.5.
  const Vec2 scale{length(world.xAxis), length(world.yAxis)};
  const float radius = shape.radius * std::max(scale.x, scale.y);
  const Vec2 wanted = shape.radius > 0 ? Vec2{radius, radius} : shape.box * scale / 2;
  const Vec2 halfSize{std::max(wanted.x, kSmallestSize), std::max(wanted.y, kSmallestSize)};
  collider.bodyOffset_ = world.direction(shape.offset);
  const Vec2 place = world.origin + collider.bodyOffset_;

  if (!collider.body_) makeBody(collider, place, halfSize);
  if (distance(halfSize, collider.bodySize_) > kSmallestSize) {
    collider.bodySize_ = halfSize;
    resize(*collider.body_->GetFixtureList()->GetShape(), halfSize);
    // Setting the same position again makes Box2D refit the bounds it searches for contacts;
    // changing the shape alone does not.
    collider.body_->SetTransform(collider.body_->GetPosition(), 0);
  }
  return place;
}

void Physics::moveBody(Collider& collider) {
  if (!collider.switchedOn_) return;
  const Vec2 place = fitBody(collider);
  b2Body& body = *collider.body_;
  if (const float mass = collider.pinned ? kPinnedMass : collider.mass; body.GetMass() != mass) setMass(body, mass);
  const Vec2 move = place - fromBox(body.GetPosition());
  const bool free = collider.shape_.motion == Collider::Motion::Free && !collider.pinned;
  // A walk of 0.1 becomes a velocity of 0.1 / 0.02 = 5 for this step, so the solver can still hold
  // the body back at an obstacle. Triggers, which nothing holds back, are simply placed.
  const bool walks = free && !collider.shape_.trigger && length(move) < kLongestWalk;
  if (!walks && move != Vec2{}) body.SetTransform(toBox(place), 0);
  body.SetLinearVelocity(toBox(!free ? Vec2{} : walks ? move / kTick + collider.velocity : collider.velocity));
}

void Physics::moveObject(Collider& collider) {
  // Drift that the solver gave a pinned body is not passed on, and the next moveBody() puts the
  // body back.
  if (!collider.body_ || collider.shape_.motion == Collider::Motion::Fixed || collider.pinned) return;
  // Rounding must not make an object creep that nothing has moved.
  constexpr float kRounding = 1e-5f;
  // Takes off the offset that fitBody() added before the step.
  const Vec2 place = fromBox(collider.body_->GetPosition()) - collider.bodyOffset_;
  if (distance(place, collider.position()) > kRounding) collider.setPosition(place);
}

std::vector<Collider*> Physics::rayCast(Vec2 from, Vec2 direction, float reach) {
  std::vector<std::pair<float, Collider*>> hits;
  const Vec2 to = from + normalized(direction) * reach;
  colliders_.each([&](Collider& collider) {
    if (!collider.switchedOn_ || !collider.stopsRays) return;
    // Tests the shape where its object is now, as the body itself stays at its old place until the
    // next step. This also makes the body if there is none yet.
    const b2Transform place(toBox(fitBody(collider)), b2Rot(0));
    const b2Shape& shape = *collider.body_->GetFixtureList()->GetShape();
    b2RayCastOutput hit;
    // Shapes around the start get keys below 0, such as -1 for a middle at distance 0 and -0.5 at
    // distance 1. They therefore sort ahead of shapes hit along the ray, whose fractions run from
    // 0 to 1.
    if (shape.TestPoint(place, toBox(from))) {
      // Of several shapes under the finger, the one whose middle is nearest is meant.
      hits.emplace_back(-1 / (1 + distance(from, fromBox(place.p))), &collider);
    } else if (to != from && shape.RayCast(&hit, {toBox(from), toBox(to), 1}, place, 0)) {
      hits.emplace_back(hit.fraction, &collider);
    }
  });
  std::ranges::stable_sort(hits, {}, &std::pair<float, Collider*>::first);
  std::vector<Collider*> found;
  for (const auto& hit : hits) found.push_back(hit.second);
  return found;
}

}  // namespace vigil
