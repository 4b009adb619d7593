/*
 * Builds tweens for UI opacity and position by pairing a getter and a setter for one property and
 * handing both to make, which registers the tween with the tween list of the target's world.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tweens {
namespace {

// A value tween bound to the target's life (a component or a game object) in the target's world.
template <class T, class Target>
std::shared_ptr<ValueTween<T>> make(Target& target, std::function<T()> get, std::function<void(const T&)> set,
                                    T to, float duration) {
  // The getter and setter hold plain references to the component, so the tween is tied to its
  // target before it is added; unbound, it could call into a destroyed object.
  auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
  tween->setTarget(target);
  return target.world().tweens().add(tween);
}

}  // namespace

FloatTween fade(CanvasGroup& g, float to, float duration) {
  return make<float>(
      g, [&g] { return g.alpha(); }, [&g](const float& a) { g.setAlpha(a); }, to, duration);
}

FloatTween fade(Graphic& g, float to, float duration) {
  return make<float>(
      g, [&g] { return g.color().a; }, [&g](const float& a) { g.setAlpha(a); }, to, duration);
}

Vec2Tween anchorPos(RectTransform& r, glm::vec2 to, float duration) {
  return make<glm::vec2>(
      r.gameObject(), [&r] { return r.anchoredPosition(); },
      [&r](const glm::vec2& p) { r.setAnchoredPosition(p); }, to, duration);
}

FloatTween anchorPosX(RectTransform& r, float to, float duration) {
  // Writes x alone, so it can run beside anchorPosY on the same rectangle, whereas anchorPos
  // writes both coordinates.
  return make<float>(
      r.gameObject(), [&r] { return r.anchoredPosition().x; }, [&r](const float& x) { r.setAnchoredX(x); },
      to, duration);
}

FloatTween anchorPosY(RectTransform& r, float to, float duration) {
  return make<float>(
      r.gameObject(), [&r] { return r.anchoredPosition().y; }, [&r](const float& y) { r.setAnchoredY(y); },
      to, duration);
}

}  // namespace engine::tweens
